#pragma once

#include "app/frames/frame_step.h"
#include "platform/runtime/world.h"

namespace app {

// In headless runs the SDKs answer at once, except where an ad unit has a latency of its own,
// which the network counts in frames.
void PaceSdksByFrames(engine::World& world);

}  // namespace app
