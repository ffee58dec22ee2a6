#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DebugLog;

// The SQLite file behind the settings store: one table of keys with an int or text value.
class SqliteSettingsFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    enum class Mode { ReadWrite, ReadOnly };

    // How long start-up waits for another program to let go of the file.
    static constexpr double kDefaultLockWaitSeconds = 5.0;

    // Opens or creates the file and reads its values. A file SQLite calls damaged or not a
    // database, or one whose table is not ours, is renamed to `<name>.corrupt-<time>` and
    // replaced by a fresh one; a damaged index alone is rebuilt from the rows. A file we may not
    // write is opened read-only so that its values still load. A file another program keeps locked
    // is waited for, then left alone: the run goes on without saving. Each of these is said once on
    // stderr.
    SqliteSettingsFile(std::filesystem::path path, DebugLog* log, Mode mode = Mode::ReadWrite,
                       double lockWaitSeconds = kDefaultLockWaitSeconds);
    ~SqliteSettingsFile();
    SqliteSettingsFile(const SqliteSettingsFile&) = delete;
    SqliteSettingsFile& operator=(const SqliteSettingsFile&) = delete;

    // The values found at open. Whole numbers come back exactly (integral reals too); 64-bit
    // ones are saturated to the 32-bit range with a message; other values come back as text.
    Values LoadAll();
    // Every value in one transaction, all or nothing. False when the file refused (locked, full,
    // gone): the caller keeps the values and tries again. The first failure and the recovery
    // after it are each said once.
    bool WriteAll(const Values& values);
    // Whether writes can reach the file at all: false when it is read-only, was locked by another
    // program at start-up or could not be opened.
    bool writable() const { return upsert_ != nullptr; }
    // What the file holds under the key now, read from the disk.
    std::optional<Value> ReadBack(std::string_view key);

private:
    enum class Opened { Yes, Unreadable, Busy, Failed };

    Opened Open(Mode mode, int busyMilliseconds);
    std::optional<bool> Intact();
    Opened LookAt(Mode mode);
    Opened ReadValues();
    Opened Classify() const;
    void Close();
    void MoveAside();
    bool WriteFailed(const std::string& step);
    void Report(const std::string& message);

    std::filesystem::path path_;
    DebugLog* log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool hasTable_ = false;
    bool failing_ = false;
    Values loaded_;
};

}  // namespace engine
