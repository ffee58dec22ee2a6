#pragma once

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Sends this process a signal every tenth of a second while it lives, so a run started after it
// is sure to get one however long its start takes; with `startWhen`, only once that holds (the
// run has got somewhere). Outside the run the signal is ignored: only the run's own handling can
// turn it into a stop (a run that does not handle it plays on to its end), and it can never end
// the test itself.
class RepeatedSignal {
public:
    explicit RepeatedSignal(int signal, std::function<bool()> startWhen = {}) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(signal_, &ignore, &previous_);
        sender_ = std::thread([this, startWhen = std::move(startWhen)] {
            while (!done_ && startWhen && !startWhen())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            while (!done_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (!done_)
                    kill(getpid(), signal_);
            }
        });
    }
    ~RepeatedSignal() {
        done_ = true;
        sender_.join();
        sigaction(signal_, &previous_, nullptr);
    }
    RepeatedSignal(const RepeatedSignal&) = delete;
    RepeatedSignal& operator=(const RepeatedSignal&) = delete;

private:
    int signal_;
    struct sigaction previous_ {};
    std::atomic<bool> done_{false};
    std::thread sender_;
};

}  // namespace testing_support
