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
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
