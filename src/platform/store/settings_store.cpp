/*
 * Answers reads from a map in memory and keeps beside it the changes the backing file has not
 * taken yet. With a file, a write goes into both maps; once no transaction is open, EndBatch calls
 * SaveWaiting, which reopens the file if needed, merges in its values when they can first be read,
 * and writes all that waits together. Retry, Flush, SaveWithin and the destructor lead to the same
 * SaveWaiting. Tell speaks only when the file's state changes.
 */
#include "platform/store/settings_store.h"

#include <algorithm>
#include <thread>

#include "platform/store/sqlite_settings_file.h"
#include "platform/store/store_report.h"
#include "platform/store/whole_number.h"
#include "platform/system/printable.h"
#include "platform/system/trace.h"

namespace engine {

namespace {
// Between two tries at the end of a run.
constexpr std::chrono::milliseconds kPauseBetweenTries{100};
// Frame lengths summed on the real-time clock are not exact.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store) {
    ++store_.openTransactions_;
}

SettingsStore::Transaction::~Transaction() {
    // Two nested transactions count 2, 1, 0, and only the step to 0 saves.
    if (--store_.openTransactions_ == 0)
        store_.EndBatch();
}

SettingsStore::SettingsStore() = default;

// Constructing the file object already tries to open and read it. loaded_ starts false here,
// unlike in a store kept in memory, until TakeFileValues has taken over what was read.
SettingsStore::SettingsStore(const std::filesystem::path& file, DebugLog* log)
    : file_(std::make_unique<SqliteSettingsFile>(file, log)), log_(log), loaded_(false) {
    TakeFileValues();
    Tell();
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
    // Copied for the file first, because the next statement moves the value away.
    if (file_)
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
    if (!file_ || !saving_)
        return;
    if (!loaded_ || !file_->writable()) {
        // Noted before TakeFileValues can set loaded_. A store not loaded until now holds only its
        // own writes, which are in waiting_ already; a loaded one must hand all of values_ to a
        // fresh file.
        const bool wasLoaded = loaded_;
        file_->Open();
        // The damaged file went aside with what it held: the fresh one gets every value.
        if (wasLoaded && file_->startedAfresh())
            waiting_ = values_;
        TakeFileValues();
    }
    // WriteAll commits everything or nothing, so after a failure waiting_ stays whole for the next
    // try.
    if (loaded_ && !waiting_.empty() && file_->WriteAll(waiting_))
        waiting_.clear();
    Tell();
}

void SettingsStore::TakeFileValues() {
    if (loaded_ || !file_->read())
        return;
    // The run's own writes, made while the file could not be read, go over what it holds.
    std::map<std::string, Value, std::less<>> merged = file_->values();
    // If the file holds a=1 and b=2 and the run wrote b=5, merged becomes a=1 and b=5, and b stays
    // in waiting_ until it is saved.
    for (const auto& [key, value] : waiting_)
        merged.insert_or_assign(key, value);
    values_ = std::move(merged);
    loaded_ = true;
}

void SettingsStore::Tell() {
    if (!file_ || !saving_)
        return;
    const std::string file = "settings file " + file_->path().string();
    // There is no return after this message: a file that can be read but not written goes on to
    // the Waiting message below in the same call.
    if (said_ == Said::Unreadable && loaded_) {
        said_ = Said::Nothing;
        ReportStoreProblem(
            log_, "the " + file + " can be read now; the game goes on from the save it holds");
    }
    const bool trouble = !loaded_ || !file_->writable() || !waiting_.empty();
    if (trouble && said_ == Said::Nothing) {
        said_ = loaded_ ? Said::Waiting : Said::Unreadable;
        ReportStoreProblem(
            log_, file_->problem() + (loaded_ ? "; saving waits: the game keeps this run's "
                                                "changes and tries again"
                                              : "; the game waits for it before it starts"));
    } else if (!trouble && said_ == Said::Waiting) {
        said_ = Said::Nothing;
        ReportStoreProblem(log_,
                           file + " takes writes again; the changes kept meanwhile are saved");
    }
}

void SettingsStore::PlayWithoutSaving() {
    if (!file_ || !saving_)
        return;
    // Write still adds to waiting_ after this, so unsavedKeys and UnsavedReport can name what was
    // lost, while SaveWaiting and Retry return early.
    saving_ = false;
    loaded_ = true;
    file_->Close();
    ReportStoreProblem(log_, "this run will not save: the settings file " + file_->path().string() +
                                 " is left as it is");
}

void SettingsStore::Retry(double now) {
    if (!file_ || !saving_ || (loaded_ && waiting_.empty()) || openTransactions_ > 0)
        return;
    // The first call with something waiting only starts the clock. lastTry_ is kept after a
    // success, so a later refusal may be retried on the very next call.
    if (!lastTry_) {
        lastTry_ = now;
        return;
    }
    if (now - *lastTry_ < kRetrySeconds - kTimeTolerance)
        return;
    lastTry_ = now;
    SaveWaiting();
}

bool SettingsStore::Flush() {
    if (openTransactions_ == 0)
        SaveWaiting();
    return waiting_.empty();
}

bool SettingsStore::SaveWithin(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // Flush comes first, so even a zero limit gets one try. Without saving_ in the condition, a
    // run played without saving would sleep out the whole limit.
    while (!Flush() && saving_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(kPauseBetweenTries);
    return waiting_.empty();
}

std::vector<std::string> SettingsStore::unsavedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : waiting_)
        keys.push_back(key);
    return keys;
}

std::string SettingsStore::UnsavedReport() const {
    std::string keys;
    for (const auto& [key, value] : waiting_)
        keys += (keys.empty() ? "\"" : ", \"") + Printable(key) + "\"";
    const std::string why = saving_ ? file_->problem() : "the run was played without saving";
    return "these changes were not saved: " + keys + " (" + why + ")";
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    if (const int* number = std::get_if<int>(&found->second))
        return *number;
    const std::string& text = std::get<std::string>(found->second);
    const std::optional<WholeNumber> read = ReadWholeNumber(text);
    if (read && !read->saturated)
        return read->value;
    // The insert succeeds once per key, so a getter called every frame reports only once, even if
    // the key later gets another unreadable text.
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
    // Inside an open transaction Flush writes nothing, so the answer is then what the file held
    // before it.
    Flush();
    return file_->ReadBack(key);
}

bool SettingsStore::persisting() const {
    return file_ && saving_ && loaded_ && file_->writable() && waiting_.empty();
}

}  // namespace engine
