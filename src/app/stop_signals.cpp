#include "app/stop_signals.h"

#include <atomic>

namespace app {

namespace {
// Written from the handler, so only a lock-free atomic.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteStop(int signal) {
    stopSignal.store(signal);
}
}  // namespace

StopSignals::StopSignals() {
    stopSignal.store(0);
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    // The request was this run's; a run after it starts afresh.
    stopSignal.store(0);
}

bool StopRequested() {
    return stopSignal.load() != 0;
}

int StopExitCode() {
    return 128 + stopSignal.load();
}

}  // namespace app
