#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace engine {

// The phases of World::Frame, in the order it runs them.
enum class FramePhase {
    kSettle,        // subsystems before the frame: SDK answers now due, the input recorded
    kSceneLoad,     // a scene load asked for during the last frame
    kStoreRetry,    // what the settings file refused, or could not be read for, tried again
    kFrameStart,    // subsystems' frame start: SDK queues, the ad overlay, pointer events
    kStart,         // Start of new components
    kFixedUpdate,   // FixedUpdate, in every fixed step due
    kPhysics,       // the physics step and its messages, in every fixed step due
    kPointer,       // presses, drags and releases, on the UI first
    kUpdate,        // Update
    kRoutines,      // routines due
    kDelayedCalls,  // delayed calls due
    kTweens,        // tweens
    kLateUpdate,    // LateUpdate
    kRender,        // the UI laid out and the frame drawn
    kDestroys,      // deferred destroys
    kAfterFrame,    // subsystems after the frame
    kCount,
};
inline constexpr std::size_t kFramePhases = static_cast<std::size_t>(FramePhase::kCount);
const char* PhaseName(FramePhase phase);

// Wall time spent in each phase of a frame: the last frame's and the mean over the frames since
// profiling was switched on. Off, it reads no clock; on, one clock reading a phase.
class FrameProfile {
public:
    struct Timing {
        double lastSeconds = 0.0;
        double meanSeconds = 0.0;
    };

    // Switching it on starts the means afresh.
    void SetEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Frames measured since it was switched on.
    std::uint64_t frames() const { return frames_; }
    const Timing& phase(FramePhase phase) const {
        return timings_[static_cast<std::size_t>(phase)];
    }
    // The whole frame, every phase together.
    const Timing& total() const { return total_; }

    // For World::Frame: the frame begins, the time since the last mark belongs to `phase`
    // (added up when a phase runs more than once), the frame ends.
    void BeginFrame() {
        if (enabled_)
            mark_ = Clock::now();
    }
    void Mark(FramePhase phase) {
        if (!enabled_)
            return;
        const Clock::time_point now = Clock::now();
        current_[static_cast<std::size_t>(phase)] +=
            std::chrono::duration<double>(now - mark_).count();
        mark_ = now;
    }
    void EndFrame();

private:
    using Clock = std::chrono::steady_clock;

    bool enabled_ = false;
    std::uint64_t frames_ = 0;
    Clock::time_point mark_;
    std::array<double, kFramePhases> current_{};
    std::array<Timing, kFramePhases> timings_{};
    Timing total_;
};

}  // namespace engine
