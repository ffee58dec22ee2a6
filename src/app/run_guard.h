#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/world.h"

namespace app {

// Runs `play`, which makes `world` and plays it, and returns its exit code. A run that throws,
// in a frame or before the first, fails with 1: the World goes first, so the stores and the
// trace are flushed, and then the reason is told on stderr, one line. Every runner ends a failed
// run this way.
int GuardRun(std::unique_ptr<engine::World>& world, const std::function<int()>& play);

}  // namespace app
