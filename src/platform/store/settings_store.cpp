/*
 * Holds settings in memory and sends changes to a SQLite file. Write puts a value into values_,
 * which the getters read, and into waiting_, which holds what the file has yet to take. With no
 * Transaction open the batch ends at once; otherwise it ends when the count of open ones returns
 * to zero. A refused save leaves waiting_ as it is, so Flush or the next batch tries it again.
 */
#include "platform/store/settings_store.h"

#include <algorithm>

#include "platform/store/sqlite_settings_file.h"
#include "platform/store/store_report.h"
#include "platform/store/whole_number.h"
#include "platform/system/printable.h"
#include "platform/system/trace.h"

namespace engine {

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    ++store_.openTransactions_;
}

SettingsStore::Transaction::~Transaction() {
    if (--store_.openTransactions_ == 0)
        store_.EndBatch();
}

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::filesystem::path& file, DebugLog* log)
    : file_(std::make_unique<SqliteSettingsFile>(file, log)), log_(log) {
    values_ = file_->LoadAll();
}

SettingsStore::~SettingsStore() {
    SaveWaiting();
}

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
    // Entries reach waiting_ only when there is a file, which is why SaveWaiting can use file_
    // without a null check. The copy made here must come before the move below.
    if (file_ && file_->writable())
        waiting_.insert_or_assign(key, value);
    values_.insert_or_assign(key, std::move(value));
    // The batch only names the keys of the trace's save line.
    if (trace_ && std::find(batch_.begin(), batch_.end(), key) == batch_.end())
        batch_.push_back(key);
    if (openTransactions_ == 0)
        EndBatch();
}

void SettingsStore::EndBatch() {
    if (trace_ && !batch_.empty())
        trace_->Emit("store.save", {{"keys", batch_}});
    batch_.clear();
    SaveWaiting();
}

void SettingsStore::SaveWaiting() {
    // The file takes the whole map or none of it, so the map is cleared only after a success.
    if (!waiting_.empty() && file_->WriteAll(waiting_))
        waiting_.clear();
}

bool SettingsStore::Flush() {
    // Saving inside a Transaction could put half of its writes in the file.
    if (openTransactions_ == 0)
        SaveWaiting();
    return waiting_.empty();
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    if (const int* number = std::get_if<int>(&found->second))
        return *number;
    const std::string& text = std::get<std::string>(found->second);
    // "150.0" gives 150 without a message. A whole number beyond 32 bits gives the value
    // ReadWholeNumber settled on, not the default; other text gives the default.
    const std::optional<WholeNumber> read = ReadWholeNumber(text);
    if (read && !read->saturated)
        return read->value;
    // The set remembers the key, so reading it every frame still reports it once.
    if (reportedUnreadable_.insert(key).second) {
        ReportStoreProblem(
            log_, "the saved \"" + Printable(key) + "\" is \"" + Printable(text) + "\", " +
                      (read ? "beyond the 32-bit range; it reads as " + std::to_string(read->value)
                            : "not a whole number; it reads as " + std::to_string(defaultValue)));
    }
    return read ? read->value : defaultValue;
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

std::optional<SettingsStore::Value> SettingsStore::FindSaved(const std::string& key) {
    if (!file_)
        return Find(key);
    // Inside a Transaction this saves nothing, so the file's earlier value comes back.
    Flush();
    return file_->ReadBack(key);
}

bool SettingsStore::persisting() const {
    return file_ && file_->writable() && waiting_.empty();
}

}  // namespace engine
