#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_event.h"

namespace engine {

class AnalyticsEventFile;

// Appends analytics events to their file from a thread of its own, so the game never waits on
// the disk. Events queued while a batch is being written go together in the next one.
class AnalyticsWriter {
public:
    // Opens (or creates) the file on the writer thread; an unreadable one is moved aside.
    explicit AnalyticsWriter(std::filesystem::path file);
    // Writes whatever is still queued, then joins the thread.
    ~AnalyticsWriter();
    AnalyticsWriter(const AnalyticsWriter&) = delete;
    AnalyticsWriter& operator=(const AnalyticsWriter&) = delete;

    // Any thread; returns at once.
    void Append(AnalyticsEvent event);
    // False once the file could not be opened or written. The failure is reported once on
    // stderr and later events are not written.
    bool persisting() const { return persisting_.load(); }

private:
    void Run();
    // Reports a file moved aside on opening, or one that cannot be used.
    void Opened(const AnalyticsEventFile& file);
    void Fail(const std::string& problem);

    const std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<AnalyticsEvent> queued_;
    bool closing_ = false;
    std::atomic<bool> persisting_{true};
    // Last, so that it starts once everything above exists.
    std::thread thread_;
};

}  // namespace engine
