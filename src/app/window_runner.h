#pragma once

#include "app/command_line.h"

namespace engine {
class World;
}

namespace app {

// Runs the game in a window in real time, frames capped at --fps, until the window is closed or
// --seconds of real time have passed; then finishes its files (app/run_outputs.h). Returns the exit
// code.
int RunWindowed(const Options& options);

// Headless --render: draws the world offscreen (no display needed). Throws std::runtime_error
// when no GL context can be made.
void AttachOffscreenRenderer(engine::World& world);

}  // namespace app
