/*
 * Converts between SQLite columns or parameters and the int-or-string values of the settings
 * store, going by the type SQLite stored and keeping a whole number's original text beside it.
 */
#include "platform/store/settings_row.h"

#include <sqlite3.h>

#include "platform/store/whole_number.h"

namespace engine {

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const void* bytes = sqlite3_column_blob(row, column);
    const int size = sqlite3_column_bytes(row, column);
    // SQLite also gives a null pointer for a zero-length blob, so that becomes an empty string
    // too.
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : "";
}

std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column) {
    // The type is asked first: ColumnBytes can make SQLite convert the column, after which its
    // reported type is undefined.
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER: {
            const WholeNumber n = SaturatedWholeNumber(sqlite3_column_int64(row, column));
            return StoredValue{n.value, n.saturated, ColumnBytes(row, column)};
        }
        case SQLITE_FLOAT:
            if (auto n = WholeNumberOf(sqlite3_column_double(row, column)))
                return StoredValue{n->value, n->saturated, ColumnBytes(row, column)};
            return StoredValue{ColumnBytes(row, column), false, {}};
        default:
            return StoredValue{ColumnBytes(row, column), false, {}};
    }
}

void BindValue(sqlite3_stmt* statement, int index, const std::variant<int, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
        return;
    }
    const auto& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so `value` need not outlive this call.
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace engine
