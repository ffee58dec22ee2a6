#pragma once

#include <chrono>

namespace engine {
class World;
}

namespace app {

// The exit code of a run that would have exited 0 but ends with changes its save does not hold
// (the disk stayed full, the file stayed locked, or the run was played without saving).
inline constexpr int kUnsavedExitCode = 4;
// How long the end of a run keeps trying to save what still waits.
inline constexpr std::chrono::milliseconds kExitSaveTime{2000};

// At the end of a run: the changes still waiting get kExitSaveTime to land, and those that do not
// are named on stderr. Returns `code`, with kUnsavedExitCode in place of 0 when some were not
// saved.
int SaveBeforeExit(engine::World& world, int code);

}  // namespace app
