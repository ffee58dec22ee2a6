/*
 * Reads and writes the settings table of one SQLite file. The constructor opens and checks it and
 * reads the rows into loaded_, which LoadAll hands out; it waits for a busy file, replaces an
 * unreadable one in ReadWrite mode, and after other failures closes it and saves nothing. Open
 * works in order: LookAt, then in ReadWrite mode the journal, the table and upsert_, then
 * ReadValues. A step that fails gives an Opened value, mostly through Classify, which reads the
 * connection's last error. WriteAll needs upsert_ and puts its values in one transaction.
 */
#include "platform/store/sqlite_settings_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/store/sqlite_move_aside.h"
#include "platform/store/store_report.h"
#include "platform/store/whole_number.h"
#include "platform/system/printable.h"

namespace engine {

namespace {
// The value column has no declared type, so SQLite keeps an int as an integer and a string as
// text, and ValueOf can tell them apart.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kSelectOne = "SELECT value FROM settings WHERE key = ?1";
// A first look at start-up; only a file someone else holds takes longer.
constexpr int kFirstLookMilliseconds = 100;
// The longest a write holds the frame up while another connection finishes; after a failure
// the retries do not wait at all.
constexpr int kWriteWaitMilliseconds = 50;

std::string Bytes(sqlite3_stmt* row, int column) {
    // The pointer is fetched before the size because fetching it may convert the column to text. A
    // zero-length blob gives a null pointer.
    const void* bytes = sqlite3_column_blob(row, column);
    const int size = sqlite3_column_bytes(row, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : "";
}

struct StoredValue {
    SqliteSettingsFile::Value value;
    // The stored whole number lay beyond 32 bits; `original` is its text.
    bool saturated = false;
    std::string original;
};

// Whole numbers, integral reals included, become ints; everything else stays text.
std::optional<StoredValue> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER: {
            // 3000000000 comes back with saturated set and its digits in original.
            const WholeNumber n = SaturatedWholeNumber(sqlite3_column_int64(row, column));
            return StoredValue{n.value, n.saturated, Bytes(row, column)};
        }
        case SQLITE_FLOAT:
            // 2.0 becomes the int 2, while 2.5 stays as its text.
            if (auto n = WholeNumberOf(sqlite3_column_double(row, column)))
                return StoredValue{n->value, n->saturated, Bytes(row, column)};
            return StoredValue{Bytes(row, column), false, {}};
        default:
            return StoredValue{Bytes(row, column), false, {}};
    }
}

void BindValue(sqlite3_stmt* statement, int index, const SqliteSettingsFile::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
        return;
    }
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}
}  // namespace

SqliteSettingsFile::SqliteSettingsFile(std::filesystem::path path, DebugLog* log, Mode mode,
                                       double lockWaitSeconds)
    : path_(std::move(path)), log_(log) {
    const std::string file = "settings file " + path_.string();
    std::error_code error;
    // A missing file is not an error: exists is false, and ReadWrite mode goes on to create it.
    const bool exists = std::filesystem::exists(path_, error);
    if (error) {
        Report("cannot reach the " + file + " (" + error.message() + "); this run will not save");
        return;
    }
    // Asked for both reading and writing, SQLite quietly opens a write-protected file for reading.
    // ReadOnly mode skips the journal and table steps and keeps the file from being moved aside.
    if (mode == Mode::ReadWrite && exists && access(path_.c_str(), W_OK) != 0)
        mode = Mode::ReadOnly;

    Opened opened = Open(mode, kFirstLookMilliseconds);
    if (opened == Opened::Busy) {
        Close();
        // SQLite counts in milliseconds: 2.5 seconds become 2500.
        const int waitMilliseconds = static_cast<int>(std::lround(lockWaitSeconds * 1000.0));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", lockWaitSeconds);
        Report("the " + file + " is in use by another program; waiting up to " + seconds +
               " s for it");
        opened = Open(mode, waitMilliseconds);
        if (opened == Opened::Busy) {
            Close();
            Report("the " + file +
                   " is still in use by another program; it is left as it is and this run will "
                   "not save");
            return;
        }
    }
    // Busy and Failed do not lead here, since they do not show the file to be damaged. If the move
    // fails, the second Open meets the same file and the last report below tells of it.
    if (opened == Opened::Unreadable && mode == Mode::ReadWrite) {
        Close();
        MoveAside();
        opened = Open(mode, kFirstLookMilliseconds);
    }
    if (opened == Opened::Yes) {
        if (mode == Mode::ReadOnly) {
            Report(file + " is read-only; changes will last until the game closes");
        }
        return;
    }
    // The reason is copied out before Close, which frees the connection that holds it.
    const std::string says = db_ ? std::string(" (") + sqlite3_errmsg(db_) + ")" : "";
    Close();
    Report(std::string(mode == Mode::ReadOnly ? "cannot read the " : "cannot open the ") + file +
           says + "; this run will not save");
}

SqliteSettingsFile::~SqliteSettingsFile() {
    Close();
}

SqliteSettingsFile::Opened SqliteSettingsFile::Open(Mode mode, int busyMilliseconds) {
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A failed open can still leave a handle in db_; the constructor closes it after any result
    // but Yes.
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return Classify();
    sqlite3_busy_timeout(db_, busyMilliseconds);
    // Looked at before anything is changed, so a file moved aside is kept as it was found.
    if (Opened looked = LookAt(mode); looked != Opened::Yes)
        return looked;
    // A read-only file skips this block, so upsert_ stays null and WriteAll refuses.
    if (mode == Mode::ReadWrite) {
        // WAL keeps a write to one short append; NORMAL sync is safe in WAL mode.
        if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
            return Classify();
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return Classify();
        hasTable_ = true;
        if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) {
            // A settings table without our unique key is someone else's.
            return (sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR ? Opened::Unreadable : Classify();
        }
    }
    return ReadValues();
}

// SQLite's full check, which also finds an index that has lost rows: a quick check passes
// such a file, and the upsert would then give a key a second row. Empty when it cannot run.
std::optional<bool> SqliteSettingsFile::Intact() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK)
        return std::nullopt;
    // A sound file yields the single row "ok" and a damaged one yields its problems, so the first
    // row decides.
    const int step = sqlite3_step(check);
    const bool intact = step == SQLITE_ROW && Bytes(check, 0) == "ok";
    sqlite3_finalize(check);
    if (step != SQLITE_ROW)
        return std::nullopt;
    return intact;
}

// A database we can read whose settings table, if it has one, is of our shape. A damaged index
// is rebuilt from the rows; a rebuild that does not leave the file whole is rolled back, so a
// file moved aside is still kept as it was found.
SqliteSettingsFile::Opened SqliteSettingsFile::LookAt(Mode mode) {
    std::optional<bool> intact = Intact();
    if (!intact)
        return Classify();
    if (!*intact && mode == Mode::ReadWrite &&
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        // With the write lock held, the chain rebuilds, checks again inside the transaction and
        // commits. The first step to fail ends it, and the rollback undoes the rebuild.
        const bool rebuilt = sqlite3_exec(db_, "REINDEX", nullptr, nullptr, nullptr) == SQLITE_OK &&
                             Intact().value_or(false) &&
                             sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!rebuilt)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        else
            Report("settings file " + path_.string() + " had a damaged index; rebuilt it");
        intact = rebuilt;
    }
    if (!*intact)
        return Opened::Unreadable;

    sqlite3_stmt* find = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                           -1, &find, nullptr) != SQLITE_OK) {
        return Classify();
    }
    // A row means the table exists. SQLITE_DONE means a readable database without it, which is
    // accepted: ReadWrite mode creates the table and ReadOnly mode loads nothing.
    const int found = sqlite3_step(find);
    sqlite3_finalize(find);
    if (found != SQLITE_ROW && found != SQLITE_DONE)
        return Classify();
    hasTable_ = found == SQLITE_ROW;
    if (!hasTable_)
        return Opened::Yes;
    sqlite3_stmt* probe = nullptr;
    // Preparing compiles the query against the table's columns, so a missing key or value column
    // shows here without a row being read.
    const bool ours = sqlite3_prepare_v2(db_, kSelectAll, -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (ours)
        return Opened::Yes;
    return (sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR ? Opened::Unreadable : Classify();
}

SqliteSettingsFile::Opened SqliteSettingsFile::ReadValues() {
    loaded_.clear();
    if (!hasTable_)
        return Opened::Yes;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK)
        return Classify();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        // The probe in LookAt tests column names, not constraints, so a table made elsewhere can
        // hold null keys or values; those rows are skipped.
        if (sqlite3_column_type(select, 0) == SQLITE_NULL)
            continue;
        std::string key = Bytes(select, 0);
        std::optional<StoredValue> stored = ValueOf(select, 1);
        if (!stored)
            continue;
        if (stored->saturated) {
            Report("the saved \"" + Printable(key) + "\" is " + stored->original +
                   ", beyond the 32-bit range; it reads as " +
                   std::to_string(std::get<int>(stored->value)));
        }
        // Two rows can share the same key bytes, one as text and one as a blob; the later one read
        // wins.
        loaded_.insert_or_assign(std::move(key), std::move(stored->value));
    }
    sqlite3_finalize(select);
    // Any other result means the reading was cut short, and the constructor's Close drops the rows
    // gathered so far.
    return step == SQLITE_DONE ? Opened::Yes : Classify();
}

// Whether a failed call found a damaged or foreign file, a busy one, or some other trouble.
SqliteSettingsFile::Opened SqliteSettingsFile::Classify() const {
    // The mask keeps the primary part of an extended code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
    // which is SQLITE_BUSY.
    switch (sqlite3_errcode(db_) & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Opened::Unreadable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Opened::Busy;
        default:
            return Opened::Failed;
    }
}

void SqliteSettingsFile::Close() {
    // The statement goes first, as sqlite3_close refuses while one is left. Both calls accept
    // null, so clearing the pointers lets the constructor close between attempts and the
    // destructor close again.
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    hasTable_ = false;
    loaded_.clear();
}

void SqliteSettingsFile::MoveAside() {
    std::optional<std::filesystem::path> aside = MoveSqliteFileAside(path_);
    if (!aside)
        return;
    Report("settings file " + path_.string() + " was unreadable; kept it as " + aside->string() +
           " and started a fresh one");
}

SqliteSettingsFile::Values SqliteSettingsFile::LoadAll() {
    // These are the values found at opening; WriteAll does not update them, and ReadBack asks the
    // file instead.
    return loaded_;
}

bool SqliteSettingsFile::WriteAll(const Values& values) {
    if (!upsert_)
        return false;
    if (values.empty())
        return true;
    sqlite3_busy_timeout(db_, failing_ ? 0 : kWriteWaitMilliseconds);
    // Taking the write lock at the start makes a busy file show before a row is touched.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return WriteFailed("start a write");
    for (const auto& [key, value] : values) {
        // SQLite refuses new bindings on a statement that was stepped and not reset.
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        BindValue(upsert_, 2, value);
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            WriteFailed("write \"" + key + "\"");
            sqlite3_reset(upsert_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    sqlite3_reset(upsert_);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        WriteFailed("finish a write");
        // A COMMIT refused as busy leaves the transaction open, and the next BEGIN would fail
        // inside it.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (failing_) {
        failing_ = false;
        Report("settings file " + path_.string() +
               " takes writes again; the changes kept meanwhile are saved");
    }
    return true;
}

// Said once per run of failures, with SQLite's reason, before a rollback replaces it.
bool SqliteSettingsFile::WriteFailed(const std::string& step) {
    // Of three refused writes in a row the first is reported; a successful WriteAll clears the
    // flag.
    if (!failing_) {
        failing_ = true;
        Report("cannot " + step + " to the settings file " + path_.string() + " (" +
               sqlite3_errmsg(db_) + "); the game keeps the changes and tries again");
    }
    return false;
}

std::optional<SqliteSettingsFile::Value> SqliteSettingsFile::ReadBack(std::string_view key) {
    if (!db_ || !hasTable_)
        return std::nullopt;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelectOne, -1, &select, nullptr) != SQLITE_OK)
        return std::nullopt;
    // A string_view need not end in a zero byte, so the size goes with it.
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> value;
    if (sqlite3_step(select) == SQLITE_ROW) {
        // This is the conversion used at loading, so a stored 2.0 is the int 2 here too. A missing
        // row and a null value both give nothing.
        if (auto stored = ValueOf(select, 0))
            value = std::move(stored->value);
    }
    sqlite3_finalize(select);
    return value;
}

void SqliteSettingsFile::Report(const std::string& message) {
    ReportStoreProblem(log_, message);
}

}  // namespace engine
