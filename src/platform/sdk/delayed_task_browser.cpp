/*
 * Runs a task once through a browser timeout, or through Settle when the due time has passed and
 * the timer has not fired yet; both paths go through Run, whose flag stops a second run.
 */
#include <emscripten/eventloop.h>

#include "platform/sdk/delayed_task.h"

namespace engine {

// The page has one thread: a browser timer calls the task between frames.
struct DelayedTask::Pending {
    Clock::time_point due;
    std::function<void()> task;
    long timer = 0;
    bool ran = false;

    void Run() {
        if (ran)
            return;
        // Set before the call, so a task that calls Settle is not run again.
        ran = true;
        task();
    }
    static void Fire(void* self) { static_cast<Pending*>(self)->Run(); }
};

DelayedTask::DelayedTask() = default;

DelayedTask::DelayedTask(std::chrono::duration<double> delay, std::function<void()> task)
    : pending_(std::make_unique<Pending>()) {
    pending_->due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
    pending_->task = std::move(task);
    // The timer keeps a raw pointer to the Pending, whose heap address stays the same when the
    // DelayedTask is moved. A delay of 0.25 s is passed as 250 ms.
    pending_->timer =
        emscripten_set_timeout(&Pending::Fire, delay.count() * 1000.0, pending_.get());
}

DelayedTask::~DelayedTask() {
    if (pending_ && !pending_->ran)
        emscripten_clear_timeout(pending_->timer);
}

DelayedTask::DelayedTask(DelayedTask&&) noexcept = default;

DelayedTask& DelayedTask::operator=(DelayedTask&& other) noexcept {
    if (this != &other) {
        // The old timer is cancelled first, because replacing pending_ frees the Pending it points
        // to.
        if (pending_ && !pending_->ran)
            emscripten_clear_timeout(pending_->timer);
        pending_ = std::move(other.pending_);
    }
    return *this;
}

void DelayedTask::Settle() {
    if (pending_ && !pending_->ran && pending_->due <= Clock::now()) {
        emscripten_clear_timeout(pending_->timer);
        pending_->Run();
    }
}

}  // namespace engine
