#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/script.h"

namespace engine {
class World;
}

namespace app {

// What a run goes by: the command line's options, with what its script's start lines ask for
// (a recording's seed, scene and store), a demo's development run, and a seed of its own for a
// recording given none, so that the recording can say it.
struct RunPlan {
    Options options;
    std::optional<Script> script;
    std::string error;  // the script cannot be read, or its start and the command line disagree
};
RunPlan PlanRun(const Options& options);

// Starts writing the run's input to --record's file, when one is asked for. Throws
// std::runtime_error naming the file when it cannot be written.
void StartRecording(engine::World& world, const Options& options, const std::string& scene);

}  // namespace app
