#pragma once

#include "app/command_line.h"

namespace app {

// Runs the game with no window at a fixed 60 frames per game second, as fast as the machine
// allows. Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace app
