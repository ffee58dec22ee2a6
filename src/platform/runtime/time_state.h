#pragma once

#include <cstdint>

namespace engine {

// The clocks of one world. Game time is scaled; real time is not. Inside a fixed step,
// deltaTime reads the fixed step length, as physics code expects.
struct TimeState {
    // How early a wait may end: wide enough for waits written in float seconds (0.1f is
    // 0.10000000149), far below a frame.
    static constexpr double kTolerance = 1e-6;

    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    // Holds on scaled time (World::HoldScaledTime): while there is one it stands still, whatever
    // timeScale says.
    int scaledTimeHolds = 0;
    // Where the game stood when the holds began: for a hold taken once a frame had added its step
    // to `time`, the time before that step.
    double heldAt = 0.0;
    // Whether a hold was on at any moment of this frame: a release counts from the next frame.
    bool heldThisFrame = false;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;

    // The time the frame's scaled work runs on (fixed steps, scaled waits, delayed calls): `time`,
    // but while held, where the game stood when the hold began. Game time never runs back, so
    // a hold taken mid-frame keeps the step its frame had already added from acting instead.
    double scaledWorkTime() const { return heldThisFrame ? heldAt : time; }
};

}  // namespace engine
