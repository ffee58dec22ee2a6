#include "app/levels/hazard_kinds.h"

#include <algorithm>
#include <array>

#include "content/formats/track_outline.h"

namespace levels {

namespace {
using Kind = content::LevelPiece::Kind;
using Words = std::string_view;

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
constexpr std::array<Words, 4> kPitAdjectives{"Sinkhole", "Cliff", "Pitfall", "Chasm"};
constexpr std::array<Words, 3> kPitNouns{"Pits", "Drops", "Holes"};

// Level 11 opens the second tier with barriers alone; pits join with the third tier.
constexpr std::array<HazardKind, 6> kKinds{{
    {Hazard::Block, "block", Kind::Block, 0, 1, false, kBlockAdjectives, kBlockNouns},
    {Hazard::Pillar, "pillar", Kind::Pillar, 0, 1, false, kPillarAdjectives, kPillarNouns},
    {Hazard::Mover, "mover", Kind::Mover, 0, 1, false, kMoverAdjectives, kMoverNouns},
    {Hazard::Spinner, "spinner", Kind::Spinner, 0, 1, false, kSpinnerAdjectives, kSpinnerNouns},
    {Hazard::Barrier, "barrier", Kind::Barrier, 11, 2, false, kBarrierAdjectives, kBarrierNouns},
    {Hazard::Pit, "pit", std::nullopt, 0, 3, false, kPitAdjectives, kPitNouns},
}};
}  // namespace

std::span<const HazardKind> HazardKinds() {
    return kKinds;
}

const HazardKind& KindOf(Hazard hazard) {
    return *std::find_if(kKinds.begin(), kKinds.end(),
                         [&](const HazardKind& k) { return k.hazard == hazard; });
}

std::optional<Hazard> HazardOf(Kind kind) {
    for (const HazardKind& k : kKinds) {
        if (k.piece == kind)
            return k.hazard;
    }
    return std::nullopt;
}

std::vector<Hazard> HazardsIn(const content::LevelLayout& layout) {
    std::vector<Hazard> found;
    for (const HazardKind& k : kKinds) {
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
        const int from = k.taughtAt > 0 ? k.taughtAt : (k.firstTier - 1) * 10 + 1;
        if (from <= level)
            known.push_back(k.hazard);
    }
    return known;
}

}  // namespace levels
