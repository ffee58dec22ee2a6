#pragma once

#include <optional>
#include <string>
#include <variant>

struct sqlite3_stmt;

namespace engine {

// One stored value as the settings store reads it: whole numbers, integral reals included, as
// ints; everything else as text.
struct StoredValue {
    std::variant<int, std::string> value;
    // The stored whole number lay beyond 32 bits; `original` is its text.
    bool saturated = false;
    std::string original;
};

// The text or bytes of a column, as they are.
std::string ColumnBytes(sqlite3_stmt* row, int column);
// Nothing for a NULL.
std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column);
void BindValue(sqlite3_stmt* statement, int index, const std::variant<int, std::string>& value);

}  // namespace engine
