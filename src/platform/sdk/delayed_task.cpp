#include "platform/sdk/delayed_task.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

struct DelayedTask::Pending {
    Clock::time_point due;
    std::jthread thread;
};

DelayedTask::DelayedTask() = default;

DelayedTask::DelayedTask(std::chrono::duration<double> delay, std::function<void()> task)
    : pending_(std::make_unique<Pending>()) {
    pending_->due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
    pending_->thread = std::jthread([delay, task = std::move(task)](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any cancelled;
        std::unique_lock lock(mutex);
        cancelled.wait_for(lock, stop, delay, [] { return false; });
        if (!stop.stop_requested())
            task();
    });
}

// The jthread asks its thread to stop and joins it.
DelayedTask::~DelayedTask() = default;
DelayedTask::DelayedTask(DelayedTask&&) noexcept = default;
DelayedTask& DelayedTask::operator=(DelayedTask&&) noexcept = default;

void DelayedTask::Settle() {
    // A thread past its delay is only running the task; joining waits for that.
    if (pending_ && pending_->due <= Clock::now() && pending_->thread.joinable())
        pending_->thread.join();
}

}  // namespace engine
