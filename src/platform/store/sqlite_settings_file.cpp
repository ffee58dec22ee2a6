#include "platform/store/sqlite_settings_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <system_error>

#include "platform/store/settings_row.h"
#include "platform/store/sqlite_move_aside.h"
#include "platform/store/store_report.h"
#include "platform/system/printable.h"

namespace engine {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kSelectOne = "SELECT value FROM settings WHERE key = ?1";
// The longest a save holds the frame up while another connection finishes; while saves fail,
// the retries do not wait at all.
constexpr int kWriteWaitMilliseconds = 5;

bool Run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reads the value under the key into `value` (none for a key the file does not hold); false
// when the file could not be read.
bool SelectOne(sqlite3* db, std::string_view key, std::optional<SqliteSettingsFile::Value>& value) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, kSelectOne, -1, &select, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(select);
    if (step == SQLITE_ROW) {
        if (auto stored = ColumnValue(select, 0))
            value = std::move(stored->value);
    }
    sqlite3_finalize(select);
    return step == SQLITE_ROW || step == SQLITE_DONE;
}
}  // namespace

SqliteSettingsFile::SqliteSettingsFile(std::filesystem::path path, DebugLog* log, Mode mode)
    : path_(std::move(path)), log_(log), mode_(mode) {
    Open();
}

SqliteSettingsFile::~SqliteSettingsFile() {
    Close();
}

bool SqliteSettingsFile::Open() {
    if (writable())
        return true;
    startedAfresh_ = false;
    std::error_code error;
    const bool exists = std::filesystem::exists(path_, error);
    if (error)
        return Refused("cannot reach the settings file " + path_.string() + " (" + error.message() +
                       ")");
    // A file we may not write is still read, so that the game plays on with what it holds.
    const bool mayWrite = mode_ == Mode::ReadWrite && (!exists || access(path_.c_str(), W_OK) == 0);
    if (!mayWrite && read_)
        return Refused("settings file " + path_.string() + " is read-only");
    return OpenFor(mayWrite ? Mode::ReadWrite : Mode::ReadOnly, exists);
}

bool SqliteSettingsFile::OpenFor(Mode mode, bool exists) {
    const bool writing = mode == Mode::ReadWrite;
    const int flags = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    Step step = Connect(flags, false);
    if (step == Step::Done && writing)
        step = PrepareWrites();
    if (step == Step::Damaged && writing) {
        Close();
        MoveAside();
        step = Connect(flags, false);
        if (step == Step::Done)
            step = PrepareWrites();
    }
    if (step == Step::Done && writing)
        return true;
    const std::string reason = Reason();
    Close();
    if (!exists && !read_) {
        // No save yet, so nothing to read: the run starts afresh, whether or not the file can be
        // made now.
        loaded_.clear();
        read_ = true;
        return Refused("cannot make the settings file " + path_.string() + reason);
    }
    // A full disk has no room for the journal's shared index; a connection that keeps the file to
    // itself holds that index in memory, and can still read.
    if (step == Step::Failed && writing && !read_) {
        Connect(SQLITE_OPEN_READWRITE, true);
        Close();
    }
    const std::string file = "settings file " + path_.string();
    switch (step) {
        case Step::Done:
            return Refused(file + " is read-only");
        case Step::Busy:
            return Refused("the " + file + " is in use by another program");
        case Step::Damaged:
            return Refused("the " + file + " is damaged and could not be moved aside");
        case Step::Failed:
            break;
    }
    return Refused((read_ ? "cannot write to the " : "cannot read the ") + file + reason);
}

// Opens a connection and reads the values through it. `alone` keeps the file to this
// connection while it is open, so SQLite needs no shared index beside it.
SqliteSettingsFile::Step SqliteSettingsFile::Connect(int flags, bool alone) {
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return Classify();
    sqlite3_busy_timeout(db_, kOpenWaitMilliseconds);
    if (alone && !Run(db_, "PRAGMA locking_mode=EXCLUSIVE"))
        return Classify();
    // Looked at before anything is changed, so a file moved aside is kept as it was found.
    if (Step looked = LookAt((flags & SQLITE_OPEN_READWRITE) != 0 && !alone); looked != Step::Done)
        return looked;
    return ReadValues();
}

// SQLite's full check, which also finds an index that has lost rows: a quick check passes
// such a file, and the upsert would then give a key a second row. Empty when it cannot run.
std::optional<bool> SqliteSettingsFile::Intact() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK)
        return std::nullopt;
    const int step = sqlite3_step(check);
    const bool intact = step == SQLITE_ROW && ColumnBytes(check, 0) == "ok";
    sqlite3_finalize(check);
    if (step != SQLITE_ROW)
        return std::nullopt;
    return intact;
}

// A database we can read whose settings table, if it has one, is of our shape. A damaged index
// is rebuilt from the rows; a rebuild that does not leave the file whole is rolled back, so a
// file moved aside is still kept as it was found.
SqliteSettingsFile::Step SqliteSettingsFile::LookAt(bool mayRepair) {
    std::optional<bool> intact = Intact();
    if (!intact)
        return Classify();
    if (!*intact && mayRepair && Run(db_, "BEGIN IMMEDIATE")) {
        const bool rebuilt = Run(db_, "REINDEX") && Intact().value_or(false) && Run(db_, "COMMIT");
        if (!rebuilt)
            Run(db_, "ROLLBACK");
        else
            Report("settings file " + path_.string() + " had a damaged index; rebuilt it");
        intact = rebuilt;
    }
    if (!*intact)
        return Step::Damaged;

    sqlite3_stmt* find = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                           -1, &find, nullptr) != SQLITE_OK) {
        return Classify();
    }
    const int found = sqlite3_step(find);
    sqlite3_finalize(find);
    if (found != SQLITE_ROW && found != SQLITE_DONE)
        return Classify();
    hasTable_ = found == SQLITE_ROW;
    if (!hasTable_)
        return Step::Done;
    sqlite3_stmt* probe = nullptr;
    const bool ours = sqlite3_prepare_v2(db_, kSelectAll, -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (ours)
        return Step::Done;
    return (sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR ? Step::Damaged : Classify();
}

SqliteSettingsFile::Step SqliteSettingsFile::ReadValues() {
    Values found;
    if (hasTable_) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK)
            return Classify();
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            if (sqlite3_column_type(select, 0) == SQLITE_NULL)
                continue;
            std::string key = ColumnBytes(select, 0);
            std::optional<StoredValue> stored = ColumnValue(select, 1);
            if (!stored)
                continue;
            if (stored->saturated && !read_) {
                Report("the saved \"" + Printable(key) + "\" is " + stored->original +
                       ", beyond the 32-bit range; it reads as " +
                       std::to_string(std::get<int>(stored->value)));
            }
            found.insert_or_assign(std::move(key), std::move(stored->value));
        }
        sqlite3_finalize(select);
        if (step != SQLITE_DONE)
            return Classify();
    }
    loaded_ = std::move(found);
    read_ = true;
    return Step::Done;
}

SqliteSettingsFile::Step SqliteSettingsFile::PrepareWrites() {
    // WAL keeps a save to one short append, and FULL sync puts it on the disk before it returns.
    if (!Run(db_, "PRAGMA journal_mode=WAL") || !Run(db_, "PRAGMA synchronous=FULL"))
        return Classify();
    if (!hasTable_) {
        if (!Run(db_, kSchema))
            return Classify();
        hasTable_ = true;
    }
    if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK) {
        // A settings table without our unique key is someone else's.
        return (sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR ? Step::Damaged : Classify();
    }
    // The saves fold the journal back themselves, as soon as it has grown (see WriteAll).
    sqlite3_wal_hook(db_, &SqliteSettingsFile::CountJournal, this);
    journalPages_ = 0;
    return Step::Done;
}

// Whether a failed call found a damaged or foreign file, a busy one, or some other trouble.
SqliteSettingsFile::Step SqliteSettingsFile::Classify() const {
    if (!db_)
        return Step::Failed;
    switch (sqlite3_errcode(db_) & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Step::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Step::Busy;
        default:
            return Step::Failed;
    }
}

std::string SqliteSettingsFile::Reason() const {
    return db_ ? std::string(" (") + sqlite3_errmsg(db_) + ")" : "";
}

void SqliteSettingsFile::Close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    hasTable_ = false;
}

void SqliteSettingsFile::MoveAside() {
    std::optional<std::filesystem::path> aside = MoveSqliteFileAside(path_);
    if (!aside)
        return;
    startedAfresh_ = true;
    Report("settings file " + path_.string() + " was unreadable; kept it as " + aside->string() +
           " and started a fresh one");
}

bool SqliteSettingsFile::WriteAll(const Values& values) {
    if (!upsert_)
        return false;
    if (values.empty())
        return true;
    sqlite3_busy_timeout(db_, failing_ ? 0 : kWriteWaitMilliseconds);
    bool saved = Commit(values);
    // A full disk may be full of journal: folded back into the file, it leaves room for the save.
    const int code = lastError_ & 0xff;
    if (!saved && (code == SQLITE_FULL || code == SQLITE_IOERR) && FoldJournal())
        saved = Commit(values);
    failing_ = !saved;
    if (saved && journalPages_ >= kJournalPages)
        FoldJournal();
    return saved;
}

bool SqliteSettingsFile::Commit(const Values& values) {
    // The reason is taken before the rollback replaces it.
    auto failed = [this](const std::string& step) {
        lastError_ = sqlite3_extended_errcode(db_);
        problem_ = "cannot " + step + " to the settings file " + path_.string() + Reason();
        sqlite3_reset(upsert_);
        Run(db_, "ROLLBACK");
        return false;
    };
    if (!Run(db_, "BEGIN IMMEDIATE"))
        return failed("start a write");
    for (const auto& [key, value] : values) {
        sqlite3_reset(upsert_);
        sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        BindValue(upsert_, 2, value);
        if (sqlite3_step(upsert_) != SQLITE_DONE)
            return failed("write \"" + Printable(key) + "\"");
    }
    sqlite3_reset(upsert_);
    if (!Run(db_, "COMMIT"))
        return failed("finish a write");
    return true;
}

// Copies what the journal holds into the file, syncs it and empties the journal.
bool SqliteSettingsFile::FoldJournal() {
    int journal = 0;
    int folded = 0;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &journal, &folded) !=
        SQLITE_OK) {
        return false;
    }
    journalPages_ = 0;
    return true;
}

int SqliteSettingsFile::CountJournal(void* self, sqlite3*, const char*, int pages) {
    static_cast<SqliteSettingsFile*>(self)->journalPages_ = pages;
    return SQLITE_OK;
}

std::optional<SqliteSettingsFile::Value> SqliteSettingsFile::ReadBack(std::string_view key) {
    std::optional<Value> value;
    if (db_) {
        if (hasTable_)
            SelectOne(db_, key, value);
        return value;
    }
    // Not open: a reader of its own, which keeps the file to itself if it must (a full disk).
    for (bool alone : {false, true}) {
        sqlite3* reader = nullptr;
        const bool opened =
            sqlite3_open_v2(path_.c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            (!alone || Run(reader, "PRAGMA locking_mode=EXCLUSIVE"));
        if (opened)
            sqlite3_busy_timeout(reader, kOpenWaitMilliseconds);
        const bool answered = opened && SelectOne(reader, key, value);
        sqlite3_close(reader);
        if (answered)
            return value;
    }
    return std::nullopt;
}

bool SqliteSettingsFile::Refused(std::string problem) {
    problem_ = std::move(problem);
    return false;
}

void SqliteSettingsFile::Report(const std::string& message) {
    ReportStoreProblem(log_, message);
}

}  // namespace engine
