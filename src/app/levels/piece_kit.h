#pragma once

#include "app/levels/seeded_draws.h"
#include "app/levels/track_plan.h"

namespace levels {

// What a stretch of track is built with: the plan it adds to, the draws, and how hard it is to
// be, from 0 (first steps) to 1 (the hardest): narrower gaps, faster movers, longer pits.
struct SegmentContext {
    TrackPlan& plan;
    SeededDraws& draws;
    float difficulty = 0;
};

inline constexpr float kHalf = content::track::kHalfWidth;
// A bot that meets a trap sweeps at most 60 degrees each way, first away from a wall it is near,
// and at the end of a sweep that found no way it launches at 60 degrees towards +x. So a block
// may stand against the left wall at any width (the last launch slides the bot along it to the
// open side), but against the right wall only this wide; elsewhere it keeps this far from either
// wall, so a bot by the wall goes straight past it. Any other pocket by a wall holds a bot for
// good.
inline constexpr float kWallRoom = 1.4f;
inline constexpr float kInnerEdge = kHalf - kWallRoom;
// Barriers start this far from the finish or further: closer in, bots crawl too slowly to get
// over them (the content check holds the same line).
inline constexpr float kLastBarrierZ = -26.0f;

float Lerp(float from, float to, float t);

// A block across x and z, moved to stand against a wall or a bot's way from it.
void PlaceBlock(SegmentContext& c, glm::vec2 x, glm::vec2 z);
// A pillar (or a bumper, `strength` its kick) at (x, z), moved to stand against a wall or a
// bot's way from it.
void PlacePillar(SegmentContext& c, float x, float z, float radius);
void PlaceBumper(SegmentContext& c, float x, float z, float radius, float strength);
// A row of blocks from wall to wall with one gap in it.
void RowWithGap(SegmentContext& c, float z, float depth, float gapCentre, float gapWidth);

// A mover's period and a spinner's speed for the context's difficulty.
float MoverPeriod(SegmentContext& c);
float SpinnerSpeed(SegmentContext& c);

}  // namespace levels
