#pragma once

#include <cstdio>

#include "platform/runtime/world.h"

namespace app {

// A few plain lines on what a run did, from its trace: launches, endings, payments, saves.
void PrintRunReport(const engine::World& world, std::FILE* out);

// The frame's phases in the order they run, each with its time in the last frame, its mean over
// the profiled frames and its share of the mean frame.
void PrintFrameProfile(const engine::FrameProfile& profile, std::FILE* out);

}  // namespace app
