#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/sdk/main_thread_queue.h"

namespace engine {

// The advertising network's own thread. It waits out each job's delay in real time, then posts
// the job's id to the game thread, where the job itself runs. Only ids cross threads: nothing
// of the game ever lives on or is touched by this thread. (In the browser, which gives us one
// thread, browser timers post the ids between frames instead.)
class AdsWorker {
public:
    using Clock = std::chrono::steady_clock;
    using RunJob = std::function<void(std::uint64_t)>;

    // `run` is called on the game thread, from the queue, with each finished job's id.
    AdsWorker(MainThreadQueue::Poster poster, RunJob run);
    ~AdsWorker();
    AdsWorker(const AdsWorker&) = delete;
    AdsWorker& operator=(const AdsWorker&) = delete;

    // Jobs with the same due time are posted in scheduling order.
    void Schedule(std::uint64_t id, std::chrono::duration<double> delay);
    // Blocks until every job already due has been posted, so the next frame start runs it.
    void Settle();

private:
    const MainThreadQueue::Poster poster_;
    const RunJob run_;
    std::multimap<Clock::time_point, std::uint64_t> jobs_;
#ifndef __EMSCRIPTEN__
    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any posted_;
    // Last, so it stops and joins before the rest goes.
    std::jthread thread_;
#endif
};

}  // namespace engine
