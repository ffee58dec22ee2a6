/*
 * Gives the writer a thread of its own. Append fills queued_ under the mutex; Run moves those
 * events into its local waiting list and calls Write outside the lock, so a slow disk does not
 * hold up Append. Events stay in that list until a write succeeds.
 */
#include "platform/sdk/analytics_writer.h"

#include "platform/sdk/analytics_event_file.h"

namespace engine {

AnalyticsWriter::AnalyticsWriter(std::filesystem::path file)
    : path_(std::move(file)), thread_([this] { Run(); }) {}

AnalyticsWriter::~AnalyticsWriter() {
    {
        // Set under the mutex so the thread cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void AnalyticsWriter::Append(AnalyticsEvent event) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(event));
    }
    wake_.notify_one();
}

void AnalyticsWriter::Run() {
    auto file = std::make_unique<AnalyticsEventFile>(path_, AnalyticsEventFile::Mode::ReadWrite);
    Opened(*file);
    std::vector<AnalyticsEvent> waiting;
    for (;;) {
        bool closing = false;
        {
            std::unique_lock lock(mutex_);
            auto woken = [this] { return closing_ || !queued_.empty(); };
            // While events wait, the next try comes with the next batch or a second later.
            if (waiting.empty()) {
                wake_.wait(lock, woken);
            } else {
                wake_.wait_for(lock, kRetryInterval, woken);
            }
            // Read under the same lock that empties the queue, so the last pass takes everything
            // queued before closing.
            closing = closing_;
            waiting.insert(waiting.end(), std::make_move_iterator(queued_.begin()),
                           std::make_move_iterator(queued_.end()));
            queued_.clear();
        }
        if (!waiting.empty())
            Write(file, waiting);
        if (closing)
            return;
    }
}

}  // namespace engine
