/*
 * Turns the positions a segment asks for into pieces on the plan, shifted to keep the wall
 * distances bots need, and draws mover and spinner rates from the difficulty.
 */
#include "app/levels/piece_kit.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {
using Kind = content::LevelPiece::Kind;
constexpr float kBlockHeight = 1.0f;
constexpr float kPillarHeight = 2.0f;

// Against the wall, like a stub, or a bot's way from it.
float PostX(float x, float radius) {
    // The free space beside the post: 0.5 closes to 0, 0.9 widens to 1.4.
    const float toWall = kHalf - std::abs(x) - radius;
    if (toWall < kWallRoom / 2)
        return std::copysign(kHalf - radius, x);
    if (toWall < kWallRoom)
        return std::copysign(kInnerEdge - radius, x);
    return x;
}
}  // namespace

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

void PlaceBlock(SegmentContext& c, glm::vec2 x, glm::vec2 z) {
    if (x[0] < -kInnerEdge)
        x[0] = -kHalf;
    // Uses the left edge as already moved. A block starting 1.6 from the right wall is cut to 0.2
    // wide and dropped below.
    if (x[1] > kInnerEdge)
        x[1] = kHalf - x[0] <= kWallRoom ? kHalf : kInnerEdge;
    if (x[1] - x[0] >= 0.4f)
        c.plan.Add(BoxPiece(Kind::Block, x, z, kBlockHeight));
}

void PlacePillar(SegmentContext& c, float x, float z, float radius) {
    c.plan.Add(PillarPiece({PostX(x, radius), z}, radius, kPillarHeight));
}

void PlaceBumper(SegmentContext& c, float x, float z, float radius, float strength) {
    c.plan.Add(BumperPiece({PostX(x, radius), z}, radius, strength));
}

// A side left under 0.4 wide gets no block.
void RowWithGap(SegmentContext& c, float z, float depth, float gapCentre, float gapWidth) {
    PlaceBlock(c, {-kHalf, gapCentre - gapWidth / 2}, {z, z + depth});
    PlaceBlock(c, {gapCentre + gapWidth / 2, kHalf}, {z, z + depth});
}

float MoverPeriod(SegmentContext& c) {
    return Lerp(4.0f, 1.8f, c.difficulty) * c.draws.Between(0.9f, 1.1f);
}

// Size is drawn before direction; swapping them changes what a seed gives.
float SpinnerSpeed(SegmentContext& c) {
    const float speed = Lerp(60.0f, 190.0f, c.difficulty) * c.draws.Between(0.85f, 1.15f);
    return c.draws.Chance(0.5f) ? speed : -speed;
}

}  // namespace levels
