#pragma once

#include <vector>

#include "app/tools/breach.h"
#include "content/formats/level_file.h"

namespace levels {

// What a whole set of levels, in play order, must show: no two levels share a layout; at least
// eight kinds of hazard, three of them new to the game; each hazard arrives on a level where it
// is the only one (but those the hand-made first levels bring), and a generated level that next
// holds it pairs it with one other at most, twice.
std::vector<tools::Breach> SetBreaches(const std::vector<content::LevelLayout>& levels);

inline constexpr int kLeastHazardKinds = 8;
inline constexpr int kLeastNewKinds = 3;

}  // namespace levels
