/*
 * Answers questions about hazards from one constant table that ties each hazard to its piece, its
 * naming words and the level where it first appears. Every lookup is a scan of that table, and
 * lists come back in its row order, so reordering rows changes the results. Pits are the exception
 * throughout: they have no piece, so they are found from the floor.
 */
#include "app/levels/hazard_kinds.h"

#include <algorithm>
#include <array>

#include "content/formats/track_outline.h"

namespace levels {

namespace {
using Kind = content::LevelPiece::Kind;
using Words = std::string_view;

// The table holds spans over these arrays, not copies, so they need to stay at namespace scope
// where they last as long as the table does.
constexpr std::array<Words, 4> kBlockAdjectives{"Crate", "Boxed", "Stacked", "Brick"};
constexpr std::array<Words, 3> kBlockNouns{"Crates", "Blocks", "Boxes"};
constexpr std::array<Words, 2> kPillarAdjectives{"Pillar", "Column"};
constexpr std::array<Words, 3> kPillarNouns{"Pillars", "Columns", "Posts"};
constexpr std::array<Words, 3> kMoverAdjectives{"Sliding", "Shifting", "Shuttle"};
constexpr std::array<Words, 3> kMoverNouns{"Doors", "Gates", "Shutters"};
constexpr std::array<Words, 3> kSpinnerAdjectives{"Spinning", "Whirling", "Windmill"};
constexpr std::array<Words, 3> kSpinnerNouns{"Spinners", "Windmills", "Rotors"};
constexpr std::array<Words, 3> kBarrierAdjectives{"Hurdle", "Bumpy", "Kerbside"};
constexpr std::array<Words, 3> kBarrierNouns{"Hurdles", "Bumps", "Kerbs"};
constexpr std::array<Words, 3> kBumperAdjectives{"Bumper", "Bouncy", "Rebound"};
constexpr std::array<Words, 3> kBumperNouns{"Bumpers", "Bouncers", "Springs"};
constexpr std::array<Words, 3> kBoostAdjectives{"Boost", "Turbo", "Rocket"};
constexpr std::array<Words, 3> kBoostNouns{"Boosts", "Jets", "Rockets"};
constexpr std::array<Words, 3> kSlickAdjectives{"Slick", "Icy", "Glassy"};
constexpr std::array<Words, 3> kSlickNouns{"Ice", "Slicks", "Glaze"};
constexpr std::array<Words, 3> kConveyorAdjectives{"Conveyor", "Drifting", "Belted"};
constexpr std::array<Words, 3> kConveyorNouns{"Belts", "Conveyors", "Drifts"};
constexpr std::array<Words, 3> kArmAdjectives{"Swinging", "Sweeping", "Pendulum"};
constexpr std::array<Words, 3> kArmNouns{"Arms", "Sweepers", "Pendulums"};
constexpr std::array<Words, 4> kPitAdjectives{"Sinkhole", "Cliff", "Pitfall", "Chasm"};
constexpr std::array<Words, 3> kPitNouns{"Pits", "Drops", "Holes"};

// Each tier from the second opens with a lesson: barriers, then the new kinds one a tier; pits
// join with the third tier.
constexpr std::array<HazardKind, 11> kKinds{{
    {Hazard::Block, "block", Kind::Block, 0, 1, false, kBlockAdjectives, kBlockNouns},
    {Hazard::Pillar, "pillar", Kind::Pillar, 0, 1, false, kPillarAdjectives, kPillarNouns},
    {Hazard::Mover, "mover", Kind::Mover, 0, 1, false, kMoverAdjectives, kMoverNouns},
    {Hazard::Spinner, "spinner", Kind::Spinner, 0, 1, false, kSpinnerAdjectives, kSpinnerNouns},
    {Hazard::Barrier, "barrier", Kind::Barrier, 11, 2, false, kBarrierAdjectives, kBarrierNouns},
    {Hazard::Pit, "pit", std::nullopt, 0, 3, false, kPitAdjectives, kPitNouns},
    {Hazard::Bumper, "bumper", Kind::Bumper, 21, 3, true, kBumperAdjectives, kBumperNouns},
    {Hazard::Boost, "boost", Kind::Boost, 31, 4, true, kBoostAdjectives, kBoostNouns},
    {Hazard::Slick, "slick", Kind::Slick, 41, 5, true, kSlickAdjectives, kSlickNouns},
    {Hazard::Conveyor, "conveyor", Kind::Conveyor, 51, 6, true, kConveyorAdjectives,
     kConveyorNouns},
    {Hazard::Arm, "arm", Kind::Arm, 61, 7, true, kArmAdjectives, kArmNouns},
}};
}  // namespace

std::span<const HazardKind> HazardKinds() {
    return kKinds;
}

// The search result is used without a test for the end, so each Hazard value must have a row. Add
// the row together with the enum value.
const HazardKind& KindOf(Hazard hazard) {
    return *std::find_if(kKinds.begin(), kKinds.end(),
                         [&](const HazardKind& k) { return k.hazard == hazard; });
}

std::optional<Hazard> HazardOf(Kind kind) {
    for (const HazardKind& k : kKinds) {
        // The pit's empty piece equals no kind, so a pit never comes back from here. Floor and
        // wall pieces match no row and give nothing.
        if (k.piece == kind)
            return k.hazard;
    }
    return std::nullopt;
}

std::vector<Hazard> HazardsIn(const content::LevelLayout& layout) {
    std::vector<Hazard> found;
    for (const HazardKind& k : kKinds) {
        // Asks only whether a hazard occurs, so ten blocks still give a single Block entry.
        const bool present =
            k.piece ? std::any_of(layout.pieces.begin(), layout.pieces.end(),
                                  [&](const content::LevelPiece& p) { return p.kind == k.piece; })
                    : content::HasPits(layout);
        if (present)
            found.push_back(k.hazard);
    }
    return found;
}

std::vector<Hazard> KnownAt(int level) {
    std::vector<Hazard> known;
    for (const HazardKind& k : kKinds) {
        // A lesson level wins over the tier. Without one, the kind starts at the first level of
        // its tier, with ten levels to a tier: tier 1 gives level 1, and the pit's tier 3 gives (3
        // - 1) * 10 + 1 = 21. So level 20 knows five kinds, and level 21 adds the pit and the
        // bumper.
        const int from = k.taughtAt > 0 ? k.taughtAt : (k.firstTier - 1) * 10 + 1;
        if (from <= level)
            known.push_back(k.hazard);
    }
    return known;
}

}  // namespace levels
