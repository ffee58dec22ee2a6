#pragma once

#include "platform/runtime/world.h"

namespace app {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// Headless runs play at a fixed 60 frames per game second, as fast as the machine allows.
inline void StepHeadlessFrame(engine::World& world) {
    world.Frame(kHeadlessFrameSeconds);
}

}  // namespace app
