#pragma once

#include "app/command_line.h"

namespace engine {
class World;
}

namespace app {

// The end of a run that played through: writes the --screenshot, finishes the --record file and
// shuts the world down, closing its --trace last, so that every file the run wrote is checked
// whole, then gives the changes the save does not hold yet their last chance (SaveBeforeExit).
// Each failure is said on stderr with its file named. Returns the run's exit code: 0, 1 when a
// file could not be written, or kUnsavedExitCode. Only the world's destructor may follow.
int FinishRun(engine::World& world, const Options& options);

}  // namespace app
