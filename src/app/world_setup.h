#pragma once

#include <memory>

#include "app/command_line.h"
#include "platform/runtime/world.h"

namespace app {

// The world a run plays in: settings in the data folder, the trace, the seed and the scenes.
// The --set values are written before any scene loads. Start-up looks for a stop signal
// between its steps (app/stop_signals.h) and gives no world once one came.
std::unique_ptr<engine::World> CreateWorld(const Options& options);

// CreateWorld in two halves, for a start that yields between its steps: the World with its
// scenes, and then (once content::LoadRunContentPiece has loaded as much as it likes) the rest
// of the run's content and the --set values; false once a stop signal came.
std::unique_ptr<engine::World> MakeWorld(const Options& options);
bool FinishWorld(engine::World& world, const Options& options);

}  // namespace app
