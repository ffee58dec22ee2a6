#include "platform/sdk/ads_worker.h"

namespace engine {

AdsWorker::AdsWorker(MainThreadQueue::Poster poster, RunJob run)
    : poster_(std::move(poster)), run_(std::move(run)) {}

AdsWorker::~AdsWorker() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void AdsWorker::Schedule(std::uint64_t id, std::chrono::duration<double> delay) {
    std::lock_guard lock(mutex_);
    jobs_.emplace(Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), id);
    // Started on first use: a run that never touches ads never pays for the thread.
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    wake_.notify_all();
}

void AdsWorker::Settle() {
    const Clock::time_point now = Clock::now();
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [&] { return jobs_.empty() || jobs_.begin()->first > now; });
}

void AdsWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (jobs_.empty()) {
            wake_.wait(lock, stop, [&] { return !jobs_.empty(); });
            continue;
        }
        const Clock::time_point due = jobs_.begin()->first;
        if (due > Clock::now()) {
            // Wakes early when a sooner job arrives.
            wake_.wait_until(lock, stop, due, [&] { return jobs_.begin()->first < due; });
            continue;
        }
        const std::uint64_t id = jobs_.begin()->second;
        jobs_.erase(jobs_.begin());
        // Posted under the lock, so Settle never sees a job that is neither queued nor posted.
        poster_.Post([run = run_, id] { run(id); });
        posted_.notify_all();
    }
}

}  // namespace engine
