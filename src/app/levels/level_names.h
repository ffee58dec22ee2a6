#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/levels/hazard_kinds.h"
#include "app/levels/seeded_draws.h"

namespace levels {

// What a name is built from: the hazard a stretch of the level is built round and the words for
// where it is, the stretches in the order the level shows them.
struct NamedStretch {
    Hazard hazard;
    std::span<const std::string_view> places;
};

// A name that says what the level holds, built from its hazards and its stretches: "Pillar
// Alley", "Sliding Locks", "Doors and Pits"; a level that teaches one hazard alone is "First
// Pits". A name in `taken` is drawn again (a few times) for one not yet used, and numbered
// ("Pillar Alley II") if every draw is.
std::string LevelName(const std::vector<NamedStretch>& stretches, bool teaches, SeededDraws& draws,
                      const std::set<std::string>& taken);

}  // namespace levels
