/*
 * Names the frame phases and turns the times gathered by Mark into last-frame and mean figures.
 * Mark adds to current_ while the frame runs, then EndFrame publishes those sums and clears them
 * for the next one.
 */
#include "platform/runtime/frame_profile.h"

namespace engine {

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::kSettle:
            return "settle";
        case FramePhase::kSceneLoad:
            return "scene load";
        case FramePhase::kStoreRetry:
            return "store retry";
        case FramePhase::kFrameStart:
            return "frame start";
        case FramePhase::kStart:
            return "start";
        case FramePhase::kFixedUpdate:
            return "fixed update";
        case FramePhase::kPhysics:
            return "physics";
        case FramePhase::kPointer:
            return "pointer";
        case FramePhase::kUpdate:
            return "update";
        case FramePhase::kRoutines:
            return "routines";
        case FramePhase::kDelayedCalls:
            return "delayed calls";
        case FramePhase::kTweens:
            return "tweens";
        case FramePhase::kLateUpdate:
            return "late update";
        case FramePhase::kRender:
            return "render";
        case FramePhase::kDestroys:
            return "destroys";
        case FramePhase::kAfterFrame:
            return "after frame";
        // Listed in place of a default, so compilers can warn when a new phase has no name.
        case FramePhase::kCount:
            break;
    }
    return "";
}

void FrameProfile::SetEnabled(bool on) {
    // Only going from off to on resets; enabling twice keeps the means.
    if (on && !enabled_) {
        frames_ = 0;
        current_.fill(0.0);
        timings_.fill({});
        total_ = {};
    }
    enabled_ = on;
}

void FrameProfile::EndFrame() {
    if (!enabled_)
        return;
    ++frames_;
    const double n = static_cast<double>(frames_);
    double frame = 0.0;
    for (std::size_t i = 0; i < kFramePhases; ++i) {
        Timing& timing = timings_[i];
        timing.lastSeconds = current_[i];
        // Running mean without a history: a mean of 2 ms after one frame, then a 4 ms frame, gives
        // 2 + (4 - 2) / 2 = 3 ms.
        timing.meanSeconds += (current_[i] - timing.meanSeconds) / n;
        frame += current_[i];
        // Without this, Mark would add the next frame on top; a phase that doesn't run counts as 0
        // in its mean.
        current_[i] = 0.0;
    }
    total_.lastSeconds = frame;
    total_.meanSeconds += (frame - total_.meanSeconds) / n;
}

}  // namespace engine
