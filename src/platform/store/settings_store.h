#pragma once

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
// Reads come from memory; every write goes through to the backing file before the call returns,
// or, inside a Transaction, together with the others when the outermost one ends. A write the
// file refuses (locked, disk full) is kept and tried again at the next write and every frame,
// the newest value of each key winning, until one succeeds.
// A key holds one value: writing an int replaces a string under the same key and vice versa.
// Reading a string as an int gives the whole number it spells exactly ("150", "150.0"), and
// otherwise the default with one message; reading an int as a string gives the default.
class SettingsStore {
public:
    using Value = std::variant<int, std::string>;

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
    // locked files.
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

    // Tries once more to save the writes the file refused (the World does so every frame; a
    // retry does not hold the frame up on a lock). True when nothing is waiting.
    bool Flush();
    // What the file holds under the key after a flush; for a store in memory, its value.
    std::optional<Value> FindSaved(const std::string& key);

    // True while every write so far is in the file; false while some wait, and for a file that
    // cannot take writes at all (read-only, locked at start-up).
    bool persisting() const;

private:
    void Write(const std::string& key, Value value);
    // Traces the keys written together (`store.save`) and hands them to the file.
    void EndBatch();
    void SaveWaiting();

    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Value, std::less<>> waiting_;
    std::vector<std::string> batch_;
    std::unique_ptr<SqliteSettingsFile> file_;
    DebugLog* log_ = nullptr;
    Trace* trace_ = nullptr;
    int openTransactions_ = 0;
    mutable std::set<std::string, std::less<>> reportedUnreadable_;
};

}  // namespace engine
