#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/levels/hazard_kinds.h"
#include "app/levels/piece_kit.h"

namespace levels {

// A row across the track that a racer gets through by one gap: the rows of a level put their
// gaps on alternate sides, so the way up the track bends.
struct RowSpec {
    float z = 0;  // where the row begins
    float depth = 1.2f;
    float gapCentre = 0;
    float gapWidth = 4;
};

// What a level is built from: rows across the track, and features on the open floor between
// them. A new hazard plugs in with a row or a feature (or both) that holds it.
struct RowKind {
    std::string_view name;
    Hazard features;                // the hazard it is built round, which names it
    std::span<const Hazard> holds;  // every hazard it puts down
    // Builds the row; gives how much further than its depth it reaches up the track (a pit
    // behind it), or nothing when it cannot stand there.
    std::optional<float> (*build)(SegmentContext& context, const RowSpec& row);
    std::span<const std::string_view> places;  // words for a level's name: "Gates"
    float weight = 1;
};

struct FeatureKind {
    std::string_view name;
    Hazard features;
    std::span<const Hazard> holds;
    // Fills open floor from z `from` to `to` between two rows (whose gaps are at the given
    // centres); false when it does not fit.
    bool (*build)(SegmentContext& context, float from, float to, float gapBefore, float gapAfter);
    std::span<const std::string_view> places;
    float weight = 1;
};

std::span<const RowKind> RowKinds();
std::span<const FeatureKind> FeatureKinds();

// Barriers across the track from z `from` (or a little further) up to where barriers may stand,
// with nothing after them: a bot stopped at a barrier with a trap ahead sweeps to a slow launch
// at an angle that cannot climb it, and stays there; with open track ahead it launches straight
// and climbs. Gives 0 when there is no room.
float BarrierFinale(SegmentContext& context, float from);

// Blocks or pillars (`hazard`) in the start zone in front of the bots' places, clear of the first
// pull's lane: the bots steer round them from the start, and so lose a little time.
void BotBlockers(SegmentContext& context, Hazard hazard);

}  // namespace levels
