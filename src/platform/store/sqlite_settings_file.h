#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DebugLog;

// The SQLite file behind the settings store: one table of keys with an int or text value.
class SqliteSettingsFile {
public:
    using Value = std::variant<int, std::string>;
    enum class Mode { ReadWrite, ReadOnly };

    // Opens or creates the file. A file that is not a readable database is renamed to
    // `<name>.corrupt-<time>` and replaced by a fresh one; a file we may not write is opened
    // read-only so that its values still load.
    SqliteSettingsFile(std::filesystem::path path, DebugLog* log, Mode mode = Mode::ReadWrite);
    ~SqliteSettingsFile();
    SqliteSettingsFile(const SqliteSettingsFile&) = delete;
    SqliteSettingsFile& operator=(const SqliteSettingsFile&) = delete;

    std::map<std::string, Value, std::less<>> LoadAll();
    // Reports a failure once on stderr; false from then on.
    bool Write(const std::string& key, const Value& value);
    bool healthy() const { return healthy_; }

private:
    bool Open(Mode mode);
    bool LooksSound();
    void Close();
    void MoveAside();
    void Fail(const std::string& what);
    void Report(const std::string& message);

    std::filesystem::path path_;
    DebugLog* log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool healthy_ = true;
};

}  // namespace engine
