#pragma once

#include <signal.h>

namespace app {

// SIGTERM and SIGINT ask a run to stop. While one of these is alive the two signals only set a
// flag; every run loop looks at it between frames and ends through its ordinary teardown, so the
// stores and the trace are flushed and the process exits 128 + the signal's number, as the
// default action would have had it. (Installed before SDL starts, these keep SDL's own handlers
// out, which would turn the signals into window events that headless runs never read.)
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

// A stop signal arrived while the StopSignals are installed.
bool StopRequested();
// 128 + the signal that asked to stop; only meaningful once StopRequested().
int StopExitCode();

}  // namespace app
