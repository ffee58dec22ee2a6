#pragma once

#include <vector>

#include "app/tools/breach.h"
#include "content/formats/level_file.h"

namespace levels {

// What a whole set of levels, in play order, must show: no two levels share a layout; at least
// eight kinds of hazard, three of them new to the game; each hazard with a lesson arrives on a
// level where nothing else acts (plain blocks may shape its rows), and the next two generated
// levels that hold it pair it with one other kind at most.
std::vector<tools::Breach> SetBreaches(const std::vector<content::LevelLayout>& levels);

inline constexpr int kLeastHazardKinds = 8;
inline constexpr int kLeastNewKinds = 3;

}  // namespace levels
