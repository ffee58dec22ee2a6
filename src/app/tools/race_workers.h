#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/tools/race_run.h"

namespace tools {

// One race of a simulation, and how it went.
struct RaceJob {
    int style = 0;  // index into the styles played
    int level = 1;
    int run = 0;
    std::uint64_t seed = 1;
    // Which of the layouts being tried out plays in the level's place; -1: the level's own.
    int layout = -1;
};

struct RaceRecord {
    RaceJob job;
    RaceResult result;
    // Processor time the race took, for the speed figure.
    double cpuSeconds = 0;
};

// The seed of one race: the same for every style, so that styles meet the same bots.
std::uint64_t RaceSeed(std::uint64_t seed, int level, int run);

// Plays every job, spread over `workers` processes forked from this one (which has loaded the
// content they share); one worker plays them here. `progress` hears the count of finished races
// as they come in. Records come back in job order. Throws std::runtime_error when a worker fails.
// A job with a layout plays that one of `layouts` in its level's place.
std::vector<RaceRecord> PlayRaces(const std::vector<RaceJob>& jobs,
                                  const std::vector<PlayStyle>& styles, int workers,
                                  const std::function<void(size_t done)>& progress,
                                  const std::vector<content::LevelLayout>& layouts = {});

}  // namespace tools
