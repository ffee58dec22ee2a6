#include "platform/store/sqlite_settings_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>

#include "platform/store/sqlite_move_aside.h"
#include "platform/system/debug_log.h"

namespace engine {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
}  // namespace

SqliteSettingsFile::SqliteSettingsFile(std::filesystem::path path, DebugLog* log, Mode mode)
    : path_(std::move(path)), log_(log) {
    if (mode == Mode::ReadWrite && std::filesystem::exists(path_) &&
        access(path_.c_str(), W_OK) != 0) {
        mode = Mode::ReadOnly;
    }
    if (Open(mode) && LooksSound())
        return;
    if (mode == Mode::ReadOnly) {
        Fail("cannot read the settings file " + path_.string());
        return;
    }
    Close();
    MoveAside();
    if (!Open(mode) || !LooksSound())
        Fail("cannot create a fresh settings file " + path_.string());
}

SqliteSettingsFile::~SqliteSettingsFile() {
    Close();
}

bool SqliteSettingsFile::Open(Mode mode) {
    int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 50);
    if (mode == Mode::ReadWrite) {
        // WAL keeps a write to one short append; NORMAL sync is safe in WAL mode.
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        if (sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK)
            return false;
    } else {
        healthy_ = false;
        Report("settings file " + path_.string() +
               " is read-only; changes will last until the game closes");
    }
    return true;
}

bool SqliteSettingsFile::LooksSound() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        return false;
    }
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok)
        return false;
    sqlite3_stmt* probe = nullptr;
    ok = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings LIMIT 1", -1, &probe, nullptr) ==
         SQLITE_OK;
    sqlite3_finalize(probe);
    return ok;
}

void SqliteSettingsFile::Close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteSettingsFile::MoveAside() {
    std::optional<std::filesystem::path> aside = MoveSqliteFileAside(path_);
    if (!aside)
        return;
    Report("settings file " + path_.string() + " was unreadable; kept it as " + aside->string() +
           " and started a fresh one");
}

std::map<std::string, SqliteSettingsFile::Value, std::less<>> SqliteSettingsFile::LoadAll() {
    std::map<std::string, Value, std::less<>> values;
    if (!db_)
        return values;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value, typeof(value) FROM settings", -1, &select,
                           nullptr) != SQLITE_OK) {
        return values;
    }
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        if (type == "integer") {
            values[key] = static_cast<int>(sqlite3_column_int64(select, 1));
        } else {
            const auto* text = sqlite3_column_text(select, 1);
            values[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(select);
    return values;
}

bool SqliteSettingsFile::Write(const std::string& key, const Value& value) {
    if (!healthy_)
        return false;
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *number);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    int result = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (result == SQLITE_DONE)
        return true;
    Fail("cannot write the settings file " + path_.string() + " (" + sqlite3_errstr(result) +
         "); changes will last until the game closes");
    return false;
}

void SqliteSettingsFile::Fail(const std::string& what) {
    if (!healthy_)
        return;
    healthy_ = false;
    Report(what);
}

void SqliteSettingsFile::Report(const std::string& message) {
    std::fprintf(stderr, "swivel: %s\n", message.c_str());
    if (log_)
        log_->Log(message);
}

}  // namespace engine
