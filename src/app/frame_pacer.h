#pragma once

#include <chrono>

namespace app {

// Keeps a real-time loop at a steady number of frames a second, whatever vsync does: after each
// frame it says when the next one may start. A loop that falls more than a frame behind starts
// afresh from now rather than rushing through a burst of frames to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // fps 0: no cap.
    FramePacer(int fps, Clock::time_point start)
        : period_(fps > 0 ? std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(1.0 / fps))
                          : Clock::duration::zero()),
          deadline_(start) {}

    Clock::time_point Next(Clock::time_point now) {
        if (period_ == Clock::duration::zero())
            return now;
        deadline_ += period_;
        if (deadline_ + period_ < now)
            deadline_ = now;
        return deadline_;
    }

private:
    Clock::duration period_;
    Clock::time_point deadline_;
};

}  // namespace app
