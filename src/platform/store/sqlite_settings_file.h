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
// A save is durable once WriteAll returns: its transaction is synced to the disk, so a power cut
// does not take it back. The journal is folded back into the file whenever it passes
// kJournalPages, so it stays small on a nearly full disk.
// Nothing here waits on another program for more than a few milliseconds: what cannot be done now
// is left for the caller to try again.
class SqliteSettingsFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // ReadOnly never writes, as for a file we may not write.
    enum class Mode { ReadWrite, ReadOnly };

    // The journal is folded back once a save leaves it this many pages long (about 64 KB).
    static constexpr int kJournalPages = 16;
    // The longest an open waits for another program's lock.
    static constexpr int kOpenWaitMilliseconds = 10;

    // Makes the first attempt of Open.
    SqliteSettingsFile(std::filesystem::path path, DebugLog* log, Mode mode = Mode::ReadWrite);
    ~SqliteSettingsFile();
    SqliteSettingsFile(const SqliteSettingsFile&) = delete;
    SqliteSettingsFile& operator=(const SqliteSettingsFile&) = delete;

    // Tries to open the file (creating it if there is none) for writing, reading its values on
    // the way. A file SQLite calls damaged or not a database, or one whose table is not ours, is
    // renamed to `<name>.corrupt-<time>` and replaced by a fresh one; a damaged index alone is
    // rebuilt from the rows (each said once on stderr). A file that cannot take writes now (a full
    // disk, a lock that lets readers in, a read-only file) is still read if it can be. True once
    // writes can reach the file; otherwise problem() says why.
    bool Open();
    // Leaves the file: writes no longer reach it until the next Open.
    void Close();

    // Whether the values have been read, at this Open or an earlier one. False while another
    // program locks even readers out, or SQLite cannot read the file at all.
    bool read() const { return read_; }
    // The values found the last time the file was read. Whole numbers come back exactly
    // (integral reals too); 64-bit ones are saturated to the 32-bit range with a message; other
    // values come back as text.
    const Values& values() const { return loaded_; }
    bool writable() const { return upsert_ != nullptr; }
    // The last Open moved a damaged file aside: the file now holds nothing.
    bool startedAfresh() const { return startedAfresh_; }

    // Every value in one durable transaction, all or nothing. False when the file refused (not
    // open, locked, full, gone): the caller keeps the values and tries again. A refusal on a full
    // disk first folds the journal back, which may make the room, and tries once more.
    bool WriteAll(const Values& values);
    // What the file holds under the key now, read from the disk.
    std::optional<Value> ReadBack(std::string_view key);
    // Why the file could not be read or written the last time it could not, naming the file.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return path_; }

private:
    enum class Step { Done, Damaged, Busy, Failed };

    bool OpenFor(Mode mode, bool exists);
    Step Connect(int flags, bool alone);
    std::optional<bool> Intact();
    Step LookAt(bool mayRepair);
    Step ReadValues();
    Step PrepareWrites();
    Step Classify() const;
    std::string Reason() const;
    void MoveAside();
    bool Commit(const Values& values);
    bool FoldJournal();
    bool Refused(std::string problem);
    void Report(const std::string& message);
    static int CountJournal(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path path_;
    DebugLog* log_;
    Mode mode_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool hasTable_ = false;
    bool read_ = false;
    bool startedAfresh_ = false;
    bool failing_ = false;
    int journalPages_ = 0;
    int lastError_ = 0;
    std::string problem_;
    Values loaded_;
};

}  // namespace engine
