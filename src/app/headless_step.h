#pragma once

#include "platform/runtime/world.h"

namespace app {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

// Headless runs play at a fixed 60 frames per game second, as fast as the machine allows. The
// SDKs answer on their own threads in real time; before each frame they are given the chance to
// post what is due, so a run sees their answers on the same frame every time.
void StepHeadlessFrame(engine::World& world);

// In headless runs the SDKs answer at once, except where an ad unit has a latency of its own,
// which the network counts in frames.
void PaceSdksByFrames(engine::World& world);

}  // namespace app
