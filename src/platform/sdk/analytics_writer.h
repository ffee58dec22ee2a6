#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_event.h"

namespace engine {

class AnalyticsEventFile;

// Appends analytics events to their file from a thread of its own, so the game never waits on
// the disk. Events queued while a batch is being written go together in the next one. Events the
// file refuses (a full disk, a lock) wait, at most kMostWaiting of them, the oldest dropped
// first, and are tried again with the next batch and about once a second, as the settings store
// does; the first refusal and the recovery after it are each said once on stderr.
class AnalyticsWriter {
public:
    static constexpr std::chrono::milliseconds kRetryInterval{1000};
    static constexpr std::size_t kMostWaiting = 10000;

    // Opens (or creates) the file on the writer thread; an unreadable one is moved aside.
    explicit AnalyticsWriter(std::filesystem::path file);
    // Tries once more to write whatever is still queued, then joins the thread.
    ~AnalyticsWriter();
    AnalyticsWriter(const AnalyticsWriter&) = delete;
    AnalyticsWriter& operator=(const AnalyticsWriter&) = delete;

    // Any thread; returns at once.
    void Append(AnalyticsEvent event);
    // False while events wait because the file could not be opened or written.
    bool persisting() const { return persisting_.load(); }

private:
    void Run();
    // Opens the file if it is not open and sound, then writes what waits; false when it could
    // not.
    bool Write(std::unique_ptr<AnalyticsEventFile>& file, std::vector<AnalyticsEvent>& waiting);
    // Reports a file moved aside on opening, or one that cannot be used.
    void Opened(const AnalyticsEventFile& file);
    void Fail(const std::string& problem);
    void Recovered(std::size_t saved);
    // Keeps the newest kMostWaiting events.
    void Bound(std::vector<AnalyticsEvent>& waiting);

    const std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<AnalyticsEvent> queued_;
    bool closing_ = false;
    std::atomic<bool> persisting_{true};
    // Written by the writer only (the page's writer has no thread of its own).
    bool failing_ = false;
    std::size_t dropped_ = 0;
    // Last, so that it starts once everything above exists.
    std::thread thread_;
};

}  // namespace engine
