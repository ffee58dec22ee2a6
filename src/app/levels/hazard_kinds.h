#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/formats/level_file.h"

namespace levels {

// What a generated level's difficulty is built from: every kind of piece that acts on a racer,
// and the pits cut in the floor. Walls and the floor are the track's shape.
enum class Hazard {
    Block,
    Pillar,
    Mover,
    Spinner,
    Barrier,
    Pit,
    Bumper,
    Boost,
    Slick,
    Conveyor,
    Arm,
};

// One row per hazard: a new kind plugs in here and in the segments that feature it.
struct HazardKind {
    Hazard hazard;
    std::string_view name;  // as level files and messages name it
    // The piece it is made of; a pit is floor left out.
    std::optional<content::LevelPiece::Kind> piece;
    // The level of the shipped set that teaches it alone, 0 for none; a kind with no lesson
    // joins the generated levels from this tier on (the hand-made first levels bring the first
    // kinds; pits cannot be shown alone, as the bots read pits only by the blocks before them).
    int taughtAt;
    int firstTier;
    // One of the game's first six kinds (block, pillar, mover, spinner, barrier, pit) or new.
    bool isNew;
    // Words for a level's name: one that goes before a place ("Pillar Alley") and one that
    // stands for the hazard itself ("Pillars and Pits").
    std::span<const std::string_view> adjectives;
    std::span<const std::string_view> nouns;
};

std::span<const HazardKind> HazardKinds();
const HazardKind& KindOf(Hazard hazard);
// The hazard a piece is, if it is one.
std::optional<Hazard> HazardOf(content::LevelPiece::Kind kind);

// The hazards of a layout, in the order of the table; pits included.
std::vector<Hazard> HazardsIn(const content::LevelLayout& layout);

// The kinds a generated level of the set may hold: those taught at or before it, and those of
// its tier.
std::vector<Hazard> KnownAt(int level);

}  // namespace levels
