/*
 * Judges a set of levels in play order; an empty result means every rule held. It compares the
 * levels' pieces for repeats, then lists the hazards of each level and follows each kind of hazard
 * through those lists to judge how it is brought in. The same walk tallies the kinds for the
 * variety rules at the end. A level's index gives both its number in messages and its place in the
 * order of arrival.
 */
#include "app/levels/set_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/levels/hazard_kinds.h"
#include "content/formats/level_text.h"

namespace levels {

namespace {
std::string LevelNamed(const std::vector<content::LevelLayout>& levels, size_t i) {
    return "level " + std::to_string(i + 1) + " (\"" + levels[i].name + "\")";
}

// The layout as its pieces alone: two levels with different names may still be one track.
std::string Track(const content::LevelLayout& layout) {
    content::LevelLayout bare;
    // Name, `generated` and the rest stay at their defaults, so only the pieces can make two texts
    // differ.
    bare.pieces = layout.pieces;
    return content::LevelText(bare);
}
}  // namespace

std::vector<tools::Breach> SetBreaches(const std::vector<content::LevelLayout>& levels) {
    std::vector<tools::Breach> out;
    std::map<std::string, size_t> tracks;
    for (size_t i = 0; i < levels.size(); ++i) {
        // On a repeat try_emplace keeps the earlier index: equal levels 2, 5 and 9 give two
        // breaches, both naming level 2.
        auto [first, added] = tracks.try_emplace(Track(levels[i]), i);
        if (!added) {
            out.push_back(
                {"no two levels share a layout",
                 LevelNamed(levels, i) + " is " + LevelNamed(levels, first->second) + " again"});
        }
    }

    std::vector<std::vector<Hazard>> held;
    held.reserve(levels.size());
    for (const content::LevelLayout& level : levels)
        held.push_back(HazardsIn(level));
    std::set<Hazard> seen;
    int newKinds = 0;
    for (const HazardKind& kind : HazardKinds()) {
        // Filled in ascending order, so the front is where the kind arrives and the next two
        // entries are its next appearances.
        std::vector<size_t> holding;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (std::find(held[i].begin(), held[i].end(), kind.hazard) != held[i].end())
                holding.push_back(i);
        }
        if (holding.empty())
            continue;
        seen.insert(kind.hazard);
        newKinds += kind.isNew ? 1 : 0;
        const size_t first = holding.front();
        // Only the kinds with a lesson arrive alone: the hand-made first levels bring the first
        // kinds as they have them, and pits come with the blocks that keep the bots out.
        if (kind.taughtAt == 0 && !kind.isNew)
            continue;
        // Plain blocks may give a lesson its rows; nothing else may stand beside the newcomer.
        const auto others = std::count_if(held[first].begin(), held[first].end(), [&](Hazard h) {
            return h != kind.hazard && h != Hazard::Block;
        });
        if (others > 0) {
            out.push_back(
                {"one new thing at a time",
                 "the " + std::string(kind.name) + " arrives on " + LevelNamed(levels, first) +
                     " beside " +
                     (others == 1 ? "another hazard" : std::to_string(others) + " other hazards")});
        }
        // A hand-made level among these two uses up its turn unchecked. Blocks count here, unlike
        // at the arrival: the new kind with Block passes at size 2, with Block and Pillar it has
        // size 3 and is reported with 2 other kinds.
        for (size_t n = 1; n < holding.size() && n <= 2; ++n) {
            const size_t i = holding[n];
            if (levels[i].generated && held[i].size() > 2) {
                out.push_back({"one new thing at a time",
                               LevelNamed(levels, i) + " mixes the new " + std::string(kind.name) +
                                   " with " + std::to_string(held[i].size() - 1) +
                                   " other kinds; one is enough so soon"});
            }
        }
    }
    // An empty set falls short of both totals, as they stay 0.
    if (static_cast<int>(seen.size()) < kLeastHazardKinds) {
        out.push_back({"variety", "the levels hold " + std::to_string(seen.size()) +
                                      " kinds of hazard, at least " +
                                      std::to_string(kLeastHazardKinds) + " needed"});
    }
    if (newKinds < kLeastNewKinds) {
        out.push_back({"variety", std::to_string(newKinds) +
                                      " kinds of hazard are new to the game, at least " +
                                      std::to_string(kLeastNewKinds) + " needed"});
    }
    return out;
}

}  // namespace levels
