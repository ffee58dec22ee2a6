#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

// Runs a task once, a delay of real time from now, outside the game's frames: on a thread of
// its own on the desktop, from the page's event loop in the browser. The task should only post to
// the MainThreadQueue. Destroying the DelayedTask before its time cancels it.
class DelayedTask {
public:
    using Clock = std::chrono::steady_clock;

    DelayedTask();
    DelayedTask(std::chrono::duration<double> delay, std::function<void()> task);
    ~DelayedTask();
    DelayedTask(DelayedTask&&) noexcept;
    DelayedTask& operator=(DelayedTask&&) noexcept;

    // Once the delay has run out, returns only when the task has run; before that, at once.
    void Settle();

private:
    struct Pending;
    std::unique_ptr<Pending> pending_;
};

}  // namespace engine
