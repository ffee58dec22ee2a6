#include <emscripten/eventloop.h>

#include <algorithm>
#include <set>

#include "platform/sdk/ads_worker.h"

namespace engine {

// The page has one thread: browser timers post the jobs between frames.
namespace {
// A timer that outlives its worker finds it gone here and does nothing.
std::set<const void*>& LiveWorkers() {
    static std::set<const void*> live;
    return live;
}

void Wake(void* worker) {
    if (LiveWorkers().contains(worker))
        static_cast<AdsWorker*>(worker)->Settle();
}

void WakeIn(AdsWorker* worker, AdsWorker::Clock::duration wait) {
    const double ms = std::chrono::duration<double, std::milli>(wait).count();
    // Browser timers round; a wake a little early finds the job not yet due and waits again.
    emscripten_set_timeout(&Wake, std::max(ms, 0.0) + 1.0, worker);
}
}  // namespace

AdsWorker::AdsWorker(MainThreadQueue::Poster poster, RunJob run)
    : poster_(std::move(poster)), run_(std::move(run)) {
    LiveWorkers().insert(this);
}

AdsWorker::~AdsWorker() {
    LiveWorkers().erase(this);
}

void AdsWorker::Schedule(std::uint64_t id, std::chrono::duration<double> delay) {
    const auto wait = std::chrono::duration_cast<Clock::duration>(delay);
    jobs_.emplace(Clock::now() + wait, id);
    WakeIn(this, wait);
}

void AdsWorker::Settle() {
    const Clock::time_point now = Clock::now();
    while (!jobs_.empty() && jobs_.begin()->first <= now) {
        const std::uint64_t id = jobs_.begin()->second;
        jobs_.erase(jobs_.begin());
        poster_.Post([run = run_, id] { run(id); });
    }
    if (!jobs_.empty())
        WakeIn(this, jobs_.begin()->first - now);
}

}  // namespace engine
