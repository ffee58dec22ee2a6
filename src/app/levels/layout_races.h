#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/tools/sim_report.h"
#include "content/formats/level_file.h"

namespace levels {

// A layout to race in a level's place (the place decides the bots, the fog and the camera).
struct PlacedLayout {
    content::LevelLayout layout;
    int place = 1;
};

// Races every layout in its place with the autopilot, `runs` races in each style (careful,
// casual, slow), the races `swivel sim` plays from `seed` for that level, over `jobs` workers.
// One summary a style for each layout, in the order given. `progress` hears the races done.
std::vector<std::vector<tools::LevelSummary>> RaceLayouts(
    const std::vector<PlacedLayout>& layouts, int runs, std::uint64_t seed, int jobs,
    const std::function<void(size_t done, size_t total)>& progress = {});

}  // namespace levels
