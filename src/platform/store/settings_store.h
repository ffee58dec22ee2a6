#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class DebugLog;
class Trace;
class SqliteSettingsFile;

// The persistent settings store: 32-bit integers and strings by key.
// Reads come from memory; every write goes through to the backing file before the call returns.
// A key holds one value: writing an int replaces a string under the same key and vice versa,
// and reading a key as the other type gives the default.
class SettingsStore {
public:
    using Value = std::variant<int, std::string>;

    // Kept in memory only (tests, and the fallback when no data folder exists).
    SettingsStore();
    // Backed by a SQLite file; a corrupt file is moved aside and a fresh one created.
    SettingsStore(const std::filesystem::path& file, DebugLog* log);
    ~SettingsStore();

    void SetTrace(Trace* trace) { trace_ = trace; }

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<Value> Find(const std::string& key) const;
    // Every key and its value, in key order.
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    // False once a write to the file has failed; the game goes on with the values in memory.
    bool persisting() const;

private:
    void Write(const std::string& key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::unique_ptr<SqliteSettingsFile> file_;
    Trace* trace_ = nullptr;
};

}  // namespace engine
