/*
 * Moves events from a mutex-guarded queue to the file on one thread, which owns the
 * AnalyticsEventFile for its whole life.
 */
#include "platform/sdk/analytics_writer.h"

#include "platform/sdk/analytics_event_file.h"

namespace engine {

AnalyticsWriter::AnalyticsWriter(std::filesystem::path file)
    : path_(std::move(file)), thread_([this] { Run(); }) {}

AnalyticsWriter::~AnalyticsWriter() {
    {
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
    AnalyticsEventFile file(path_, AnalyticsEventFile::Mode::ReadWrite);
    Opened(file);
    std::vector<AnalyticsEvent> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !queued_.empty(); });
            // An empty queue here means closing_ woke the wait, so events queued before closing
            // are written first.
            if (queued_.empty())
                return;
            // Swapping empties the queue under the lock, leaving the slow write outside it.
            batch.swap(queued_);
        }
        if (persisting_ && !file.Append(batch))
            Fail(file.problem());
        batch.clear();
    }
}

}  // namespace engine
