#pragma once

#include "platform/runtime/world.h"

namespace app {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// Runs one frame of `dt` seconds. The SDKs answer on their own threads in real time; before each
// frame they are given the chance to post what is due, so a run whose network keeps time by its
// frames sees their answers on the same frame every time. An input recorder of the world writes
// down the frame and the input it takes.
void StepFrame(engine::World& world, double dt);

// Headless runs play at a fixed 60 frames per game second, as fast as the machine allows.
void StepHeadlessFrame(engine::World& world);

}  // namespace app
