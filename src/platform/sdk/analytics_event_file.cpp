/*
 * Stores analytics events as rows of a SQLite table and reads them back in insertion order. The
 * constructor calls Open, which connects and has LookAt judge the contents before the journal mode
 * or schema is touched; an Unreadable verdict in ReadWrite mode leads to the file being moved
 * aside and one more Open. Append depends on insert_, which Open prepares as its last step, while
 * ReadAll depends on db_ and hasTable_. Failures are recorded through Fail, which keeps the first
 * one, so a later success does not clear problem_.
 */
#include "platform/sdk/analytics_event_file.h"

#include <sqlite3.h>

#include "platform/store/sqlite_move_aside.h"

namespace engine {

namespace {
// An events table that already exists is left as it is, so a column added here does not reach
// older files.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events("
    "id INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, session TEXT NOT NULL, "
    "name TEXT NOT NULL, parameter_name TEXT, parameter_value INTEGER)";
constexpr const char* kInsert =
    "INSERT INTO events(time_ms, session, name, parameter_name, parameter_value) "
    "VALUES(?1, ?2, ?3, ?4, ?5)";
// LookAt also prepares this statement to test the table's shape, so naming a new column here makes
// files without it count as unreadable.
constexpr const char* kSelect =
    "SELECT time_ms, session, name, parameter_name, parameter_value FROM events ORDER BY id";

// A NULL column comes back as an empty string, so callers that must tell the two apart check the
// column type first.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the string need not outlive it.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Whether a failed call found a damaged or foreign file, rather than a busy or unreachable one.
bool SaysUnreadable(sqlite3* db) {
    // An extended result code holds its primary code in the low byte: 779 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}
}  // namespace

AnalyticsEventFile::AnalyticsEventFile(std::filesystem::path path, Mode mode)
    : path_(std::move(path)) {
    const Opened opened = Open(mode);
    if (opened == Opened::Yes)
        return;
    if (mode == Mode::ReadOnly || opened == Opened::Failed) {
        // Fail must run before Close, because it takes SQLite's message from db_, which Close sets
        // to null.
        Fail(std::string(mode == Mode::ReadOnly ? "cannot read" : "cannot open") +
             " the analytics store " + path_.string());
        Close();
        return;
    }
    // Only a file that is damaged or not ours is moved aside; a busy one is left alone.
    Close();
    movedAside_ = MoveSqliteFileAside(path_);
    // The path is free now, so this creates an empty database. Whatever goes wrong this time is
    // final; nothing is moved twice.
    if (Open(mode) != Opened::Yes) {
        Fail("cannot create the analytics store " + path_.string());
        Close();
    }
}

AnalyticsEventFile::~AnalyticsEventFile() {
    Close();
}

AnalyticsEventFile::Opened AnalyticsEventFile::Open(Mode mode) {
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A failed open normally still leaves a handle in db_, which supplies the error message and
    // has to be closed by the caller.
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return Opened::Failed;
    // The writer and a reader (the report, a test) may meet; neither is on the game thread.
    sqlite3_busy_timeout(db_, 2000);
    // Looked at before anything is changed, so a file moved aside is kept as it was found.
    const Opened looked = LookAt();
    // A ReadOnly open ends here with insert_ still null, which is what makes Append refuse later.
    if (looked != Opened::Yes || mode == Mode::ReadOnly)
        return looked;
    // A rollback journal rather than WAL: a reader then leaves no files of its own behind.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) != SQLITE_OK) {
        return SaysUnreadable(db_) ? Opened::Unreadable : Opened::Failed;
    }
    // LookAt leaves this false for a new database; the schema statement has created the table
    // since.
    hasTable_ = true;
    return Opened::Yes;
}

// A database we can read whose events table, if it has one, is of our shape.
AnalyticsEventFile::Opened AnalyticsEventFile::LookAt() {
    auto failure = [this] { return SaysUnreadable(db_) ? Opened::Unreadable : Opened::Failed; };
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        return failure();
    }
    int step = sqlite3_step(check);
    // quick_check answers with a single "ok" row for a sound file and with descriptions of the
    // damage otherwise. The text is read before finalize, which ends its lifetime.
    const bool intact = step == SQLITE_ROW && ColumnText(check, 0) == "ok";
    sqlite3_finalize(check);
    if (step != SQLITE_ROW)
        return failure();
    if (!intact)
        return Opened::Unreadable;

    sqlite3_stmt* find = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'events'",
                           -1, &find, nullptr) != SQLITE_OK) {
        return failure();
    }
    step = sqlite3_step(find);
    sqlite3_finalize(find);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        return failure();
    // A row means the table exists; SQLITE_DONE means the query worked and found none, as in a
    // newly created file.
    hasTable_ = step == SQLITE_ROW;
    if (!hasTable_)
        return Opened::Yes;
    sqlite3_stmt* probe = nullptr;
    // Preparing resolves the column names without running the query: a missing column fails, while
    // extra columns pass.
    const bool ours = sqlite3_prepare_v2(db_, kSelect, -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return ours ? Opened::Yes : Opened::Unreadable;
}

// The statement goes first because sqlite3_close refuses a connection that still has one. Both
// calls accept null, so closing twice does no harm.
void AnalyticsEventFile::Close() {
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

// Always returns false, so a bool caller can report and return in one statement.
bool AnalyticsEventFile::Fail(const std::string& what) {
    if (problem_.empty()) {
        problem_ = what;
        if (db_ && sqlite3_errcode(db_) != SQLITE_OK)
            problem_ += std::string(" (") + sqlite3_errmsg(db_) + ")";
    }
    return false;
}

bool AnalyticsEventFile::Append(std::span<const AnalyticsEvent> events) {
    if (!insert_)
        return Fail("the analytics store " + path_.string() + " is not open for writing");
    // IMMEDIATE takes the write lock here, so waiting for another writer happens before the first
    // row rather than midway through the batch.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail("cannot write to the analytics store " + path_.string());
    }
    for (const AnalyticsEvent& event : events) {
        // A stepped statement must be reset before it is bound again. Reset keeps the old
        // bindings, so without the clear an event with no parameter would inherit the previous
        // event's.
        sqlite3_reset(insert_);
        sqlite3_clear_bindings(insert_);
        sqlite3_bind_int64(insert_, 1, event.time.time_since_epoch().count());
        BindText(insert_, 2, event.session);
        BindText(insert_, 3, event.name);
        if (event.parameter) {
            BindText(insert_, 4, event.parameter->name);
            sqlite3_bind_int(insert_, 5, event.parameter->value);
        }
        if (sqlite3_step(insert_) != SQLITE_DONE) {
            // Recorded before the reset and rollback, whose own results would replace the error
            // message.
            Fail("cannot write to the analytics store " + path_.string());
            sqlite3_reset(insert_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    sqlite3_reset(insert_);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot write to the analytics store " + path_.string());
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

std::optional<std::vector<AnalyticsEvent>> AnalyticsEventFile::ReadAll() {
    if (!db_)
        return std::nullopt;
    // An empty list means there are no events; nullopt is kept for a store that could not be read.
    if (!hasTable_)
        return std::vector<AnalyticsEvent>{};
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, kSelect, -1, &select, nullptr) != SQLITE_OK) {
        Fail("cannot read the analytics store " + path_.string());
        return std::nullopt;
    }
    std::vector<AnalyticsEvent> events;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        AnalyticsEvent event;
        event.time =
            AnalyticsEvent::Time(std::chrono::milliseconds(sqlite3_column_int64(select, 0)));
        event.session = ColumnText(select, 1);
        event.name = ColumnText(select, 2);
        // A NULL parameter_name marks an event without a parameter, so a stored value of 0 is
        // still a real value.
        if (sqlite3_column_type(select, 3) != SQLITE_NULL) {
            event.parameter =
                AnalyticsParameter{ColumnText(select, 3), sqlite3_column_int(select, 4)};
        }
        events.push_back(std::move(event));
    }
    // An error after some rows discards them all, so a partial list is not returned. The message
    // is taken before finalize can change it.
    if (step != SQLITE_DONE)
        Fail("cannot read the analytics store " + path_.string());
    sqlite3_finalize(select);
    if (step != SQLITE_DONE)
        return std::nullopt;
    return events;
}

}  // namespace engine
