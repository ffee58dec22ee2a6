#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/frames/script.h"

namespace engine {
class World;
}

namespace app {

// What a run goes by, for the headless and the window runner alike: the command line's options,
// with what its script's start lines ask for (a recording's seed, scene and store), a demo's
// development run, and a seed of its own for a recording given none, so that the recording can
// say it.
struct RunPlan {
    Options options;
    std::optional<Script> script;
    std::string scene;  // set by ChooseStart
    std::string error;  // the script cannot be read, or its start and the command line disagree
};
RunPlan PlanRun(const Options& options);

// Once the world exists: picks the scene the run starts in and, with --demo and no script, the
// demo's script for it. Gives an error for an unknown scene.
std::string ChooseStart(engine::World& world, RunPlan& plan);
// Starts writing --record's file and loads the chosen scene; while the save cannot be read yet,
// it shows the card that waits for it and does both once the wait is over. Throws
// std::runtime_error naming the file when the recording cannot be written.
void EnterStart(engine::World& world, const RunPlan& plan);

}  // namespace app
