#pragma once

#include <cstdint>

namespace engine {

// The clocks of one world. Game time is scaled; real time is not. Inside a fixed step,
// deltaTime reads the fixed step length, as physics code expects.
struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
