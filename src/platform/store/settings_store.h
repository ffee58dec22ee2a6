#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class DebugLog;
class Trace;
class SqliteSettingsFile;

// The persistent settings store: 32-bit integers and strings by key.
// Reads come from memory; every write goes through to the backing file, durably, before the call
// returns, or, inside a Transaction, together with the others when the outermost one ends.
// A write the file refuses (locked, disk full) waits with the run's other changes, the newest
// value of each key winning, and is tried again at the next write and about once a second
// (Retry), all together in one transaction, until it lands. The store never waits on the file
// longer than a few milliseconds.
// A file that cannot even be read at start-up (another program locks its readers out) leaves the
// store unloaded: it holds only the run's own writes, and keeps trying to read the file, so that
// the run never plays a fresh save over a real one.
// A key holds one value: writing an int replaces a string under the same key and vice versa.
// Reading a string as an int gives the whole number it spells exactly ("150", "150.0"), and
// otherwise the default with one message; reading an int as a string gives the default.
class SettingsStore {
public:
    using Value = std::variant<int, std::string>;

    // The least time between two retries on the World's real-time clock.
    static constexpr double kRetrySeconds = 1.0;

    // Writes made while one lives reach the file in one SQLite transaction, all or nothing, so a
    // kill never leaves half of them saved. Transactions nest; the outermost one writes.
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SettingsStore& store_;
    };

    // Kept in memory only (tests, and the fallback when no data folder exists).
    SettingsStore();
    // Backed by a SQLite file; see SqliteSettingsFile for what happens to damaged, read-only and
    // locked files. What waits, what lands and what cannot be read are each said once on stderr.
    SettingsStore(const std::filesystem::path& file, DebugLog* log);
    // Makes a last try at saving what is still waiting.
    ~SettingsStore();

    void SetTrace(Trace* trace) { trace_ = trace; }

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<Value> Find(const std::string& key) const;
    // Every key and its value, in key order.
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    // False while the file's values are not in memory yet: it could not be read so far.
    bool loaded() const { return loaded_; }
    // Stops waiting for a file that cannot be read: the run plays on what is in memory and never
    // writes to the file.
    void PlayWithoutSaving();

    // Tries again to read the file and save what waits, when a try is due: nothing waits for
    // less than kRetrySeconds of `now` (seconds of real time) since the last try. The World
    // calls it every frame.
    void Retry(double now);
    // Tries now, outside any transaction. True when nothing is waiting.
    bool Flush();
    // Tries until everything has landed or `limit` of wall-clock time has passed, waiting
    // between tries; for the end of a run. True when nothing is left waiting.
    bool SaveWithin(std::chrono::milliseconds limit);
    // The keys this run changed that the file does not hold, in key order.
    std::vector<std::string> unsavedKeys() const;
    // One sentence naming the unsaved keys and why they could not be saved.
    std::string UnsavedReport() const;
    // What the file holds under the key after a flush; for a store in memory, its value.
    std::optional<Value> FindSaved(const std::string& key);

    // True while every write so far is in the file; false while some wait, and for a file that
    // cannot take writes now.
    bool persisting() const;

private:
    void Write(const std::string& key, Value value);
    // Traces the keys written together (`store.save`) and hands them to the file.
    void EndBatch();
    void SaveWaiting();
    void TakeFileValues();
    // Says when saving starts to wait, and when it has caught up.
    void Tell();

    // What the player was last told of the file.
    enum class Said { Nothing, Unreadable, Waiting };

    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Value, std::less<>> waiting_;
    std::vector<std::string> batch_;
    std::unique_ptr<SqliteSettingsFile> file_;
    DebugLog* log_ = nullptr;
    Trace* trace_ = nullptr;
    int openTransactions_ = 0;
    bool loaded_ = true;
    bool saving_ = true;
    Said said_ = Said::Nothing;
    std::optional<double> lastTry_;
    mutable std::set<std::string, std::less<>> reportedUnreadable_;
};

}  // namespace engine
