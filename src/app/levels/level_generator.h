#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/levels/hazard_kinds.h"
#include "app/levels/level_names.h"
#include "content/formats/level_file.h"

namespace levels {

// What to generate: a tier's layout from a seed, and for a place in the shipped set, which
// hazards it may hold and whether it teaches one.
struct GenerateRequest {
    int tier = 1;  // 1 (first steps) to content::LevelOrigin::kTiers
    int seed = 0;
    // The hazards it may hold; empty: those known from the tier's first level on.
    std::vector<Hazard> allowed;
    // The level teaches this hazard: it is the only one, on an easy, wide track.
    std::optional<Hazard> teach;
    // The level follows the one that taught this hazard: it holds it with exactly one other.
    std::optional<Hazard> pair;
    // Names already given to other levels.
    std::set<std::string> takenNames;
};

struct GeneratedLevel {
    content::LevelLayout layout;
    // The hazards of its stretches (rows and what stands between them), up the track, and how
    // hard they were made (0 to 1).
    std::vector<std::string> segments;
    float difficulty = 0;
    // What its name was built from, to name it again should another level have drawn the same.
    std::vector<NamedStretch> stretches;
    bool teaches = false;
};

// A layout that passes the content check and every fairness rule, built from segments along the
// track with the tier's pool and parameter ranges. The same request gives the same layout.
// Throws std::runtime_error when no draw of the seed gives one (a request no segment can meet).
GeneratedLevel Generate(const GenerateRequest& request);

// The first level of a tier, 1-based: tier 3 starts at level 21.
int FirstLevelOf(int tier);
int TierOf(int level);

}  // namespace levels
