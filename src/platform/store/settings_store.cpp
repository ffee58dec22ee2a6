#include "platform/store/settings_store.h"

#include "platform/store/sqlite_settings_file.h"
#include "platform/system/trace.h"

namespace engine {

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::filesystem::path& file, DebugLog* log)
    : file_(std::make_unique<SqliteSettingsFile>(file, log)) {
    values_ = file_->LoadAll();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::SetInt(const std::string& key, int value) {
    if (trace_)
        trace_->Emit("store.int", {{"key", key}, {"value", value}});
    Write(key, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    if (trace_)
        trace_->Emit("store.str", {{"key", key}, {"value", value}});
    Write(key, value);
}

void SettingsStore::Write(const std::string& key, Value value) {
    if (file_)
        file_->Write(key, value);
    values_.insert_or_assign(key, std::move(value));
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    const int* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : defaultValue;
}

std::optional<SettingsStore::Value> SettingsStore::Find(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

bool SettingsStore::persisting() const {
    return file_ && file_->healthy();
}

}  // namespace engine
