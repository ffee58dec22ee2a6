#include "app/levels/stretches.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levels {

namespace {
using content::LevelPiece;
using Kind = LevelPiece::Kind;
using Words = std::string_view;
namespace track = content::track;

constexpr float kSpinnerHeight = 0.8f;
constexpr float kBlockHeight = 1.0f;
// Where a moving piece's sweep must stay inside the walls.
constexpr float kInside = kHalf - 0.1f;

std::optional<float> BlockRow(SegmentContext& c, const RowSpec& row) {
    RowWithGap(c, row.z, row.depth, row.gapCentre, row.gapWidth);
    return 0.0f;
}

// Posts from wall to wall with a bot's way between each two (a narrower way would be a pocket a
// bot sticks in), and the row's gap: the chair threads them or takes the gap.
std::optional<float> PillarFence(SegmentContext& c, const RowSpec& row) {
    const float r = c.draws.Between(0.5f, 0.7f);
    const int gaps = static_cast<int>(std::floor((2 * (kHalf - r)) / (2 * r + 1.6f)));
    const float pitch = 2 * (kHalf - r) / static_cast<float>(gaps);
    const float z = row.z + row.depth / 2;
    for (int i = 0; i <= gaps; ++i) {
        const float x = -kHalf + r + pitch * static_cast<float>(i);
        if (std::abs(x - row.gapCentre) < row.gapWidth / 2 + r)
            continue;
        PlacePillar(c, x, z, r);
    }
    return 0.0f;
}

// Bumpers from wall to wall too close together for a chair, but for the gap: a chair that meets
// one is thrown back, and a bot is never held between two (as between two posts), for they
// throw it out.
std::optional<float> BumperFence(SegmentContext& c, const RowSpec& row) {
    const float r = c.draws.Between(0.55f, 0.75f);
    const float strength = Lerp(8.0f, 16.0f, c.difficulty) * c.draws.Between(0.9f, 1.1f);
    const int gaps = static_cast<int>(std::floor((2 * (kHalf - r)) / (2 * r + 0.8f)));
    const float pitch = 2 * (kHalf - r) / static_cast<float>(gaps);
    const float z = row.z + row.depth / 2;
    for (int i = 0; i <= gaps; ++i) {
        const float x = -kHalf + r + pitch * static_cast<float>(i);
        if (std::abs(x - row.gapCentre) >= row.gapWidth / 2 + r)
            PlaceBumper(c, x, z, r, strength);
    }
    return 0.0f;
}

// An arm swinging on the side away from the gap, pivoted near the middle and pointing at the
// wall: the gap's side stays open, the arm's side is open when it swings clear.
std::optional<float> ArmRow(SegmentContext& c, const RowSpec& row) {
    const float side = row.gapCentre > 0 ? -1.0f : 1.0f;
    const float swing = c.draws.Between(20.0f, 32.0f);
    const float pivotX = -side * 0.3f + side * c.draws.Between(0.0f, 0.6f);
    const float length = kHalf - std::abs(pivotX) - 0.6f;
    // The tip swings this far either way along the track.
    const float reach = length * std::sin(glm::radians(swing)) + 0.3f;
    const float period = Lerp(4.2f, 2.2f, c.difficulty) * c.draws.Between(0.9f, 1.1f);
    c.plan.Add(ArmPiece({pivotX, row.z + reach}, length, side * 90.0f, swing, period));
    return 2 * reach - row.depth;
}

// A door that slides across a wider gap: at either end of its travel the rest of the gap is
// still the row's gap wide.
std::optional<float> DoorRow(SegmentContext& c, const RowSpec& row) {
    const float width = c.draws.Between(1.4f, 2.4f);
    const float opening = row.gapWidth + width;
    const float from = row.gapCentre - opening / 2, to = row.gapCentre + opening / 2;
    if (from < -kInside || to > kInside)
        return std::nullopt;
    RowWithGap(c, row.z, row.depth, row.gapCentre, opening);
    c.plan.Add(MoverPiece({row.gapCentre - width / 2, row.gapCentre + width / 2},
                          {row.z, row.z + row.depth}, kBlockHeight, 0, opening - width,
                          MoverPeriod(c)));
    return 0.0f;
}

// The row's blocks shield a pit behind them from the bots, who read blocks and not pits: the way
// on is over the floor behind the gap, a bridge, and along the walls' strips, the bots' own way.
std::optional<float> PitRow(SegmentContext& c, const RowSpec& row) {
    const float length = Lerp(3.0f, 6.0f, c.difficulty) * c.draws.Between(0.9f, 1.1f);
    const float pitZ = row.z + row.depth;
    RowWithGap(c, row.z, row.depth, row.gapCentre, row.gapWidth);
    const glm::vec2 along{pitZ, pitZ + length};
    const float left = row.gapCentre - row.gapWidth / 2, right = row.gapCentre + row.gapWidth / 2;
    if (left > -kInnerEdge + 0.5f)
        c.plan.CutPit({-kInnerEdge, left}, along);
    if (right < kInnerEdge - 0.5f)
        c.plan.CutPit({right, kInnerEdge}, along);
    return length;
}

std::optional<float> BarrierRow(SegmentContext& c, const RowSpec& row) {
    constexpr float kDepth = 0.6f;
    if (row.z > kLastBarrierZ)
        return std::nullopt;
    const float height = c.draws.Between(0.35f, 0.4f);
    const glm::vec2 along{row.z, row.z + kDepth};
    // Climbable anywhere, or round by the gap.
    c.plan.Add(BoxPiece(Kind::Barrier, {-kHalf, row.gapCentre - row.gapWidth / 2}, along, height));
    c.plan.Add(BoxPiece(Kind::Barrier, {row.gapCentre + row.gapWidth / 2, kHalf}, along, height));
    return 0.0f;
}

// Features: open floor between rows, from `from` to `to`.

bool BotPosts(SegmentContext& c, float from, float to, float, float) {
    const float r = c.draws.Between(0.5f, 0.7f);
    if (to - from < 2 * r + 1.0f)
        return false;
    const float z = c.draws.Between(from + r + 0.5f, to - r - 0.5f);
    for (float sign : {-1.0f, 1.0f})
        PlacePillar(c, sign * (track::kBotOffsetX + c.draws.Between(-0.3f, 0.3f)), z, r);
    return true;
}

bool Crate(SegmentContext& c, float from, float to, float gapBefore, float gapAfter) {
    const float depth = c.draws.Between(1.2f, 1.8f), width = c.draws.Between(1.4f, 2.2f);
    if (to - from < depth + 3.0f)
        return false;
    // Between the two gaps, where the way bends.
    const float x = (gapBefore + gapAfter) / 2 + c.draws.Between(-1.0f, 1.0f);
    const float z = c.draws.Between(from + 1.5f, to - depth - 1.5f);
    PlaceBlock(c, {x - width / 2, x + width / 2}, {z, z + depth});
    return true;
}

bool Windmill(SegmentContext& c, float from, float to, float gapBefore, float gapAfter) {
    const float length = c.draws.Between(3.0f, 4.5f);
    if (to - from < length + 1.0f)
        return false;
    // Off the bending way's middle, with a lane round it.
    const float x = std::clamp((gapBefore + gapAfter) / 2, -kHalf + kLane + length / 2,
                               kHalf - kLane - length / 2);
    c.plan.Add(SpinnerPiece({x, (from + to) / 2}, length, SpinnerSpeed(c), kSpinnerHeight));
    return true;
}

bool Slider(SegmentContext& c, float from, float to, float, float) {
    const float depth = 1.4f, width = c.draws.Between(2.0f, 2.8f);
    if (to - from < depth + 2.0f)
        return false;
    const float travel = c.draws.Between(4.0f, 7.0f);
    const float reach = kInside - width / 2 - travel / 2;
    const float x = reach > 0 ? c.draws.Between(-reach, reach) : 0.0f;
    const float z = (from + to - depth) / 2;
    c.plan.Add(MoverPiece({x - width / 2, x + width / 2}, {z, z + depth}, kBlockHeight, 0, travel,
                          MoverPeriod(c)));
    return true;
}

// A pit in the middle of the track, between two lanes along the bots' lines, a block before it
// that the bots read and steer round.
bool Sinkhole(SegmentContext& c, float from, float to, float, float) {
    const float half = Lerp(0.9f, 1.6f, c.difficulty) + c.draws.Between(-0.1f, 0.2f);
    const float length = Lerp(3.0f, 6.0f, c.difficulty) * c.draws.Between(0.9f, 1.1f);
    constexpr float kShield = 1.0f, kBetween = 0.4f;
    if (to - from < kShield + kBetween + length + 0.5f)
        return false;
    const float at = from + c.draws.Between(0, to - from - kShield - kBetween - length - 0.5f);
    PlaceBlock(c, {-half - 0.4f, half + 0.4f}, {at, at + kShield});
    const float pitZ = at + kShield + kBetween;
    c.plan.CutPit({-half, half}, {pitZ, pitZ + length});
    return true;
}

bool BumperPosts(SegmentContext& c, float from, float to, float, float) {
    const float r = c.draws.Between(0.5f, 0.7f);
    if (to - from < 2 * r + 1.0f)
        return false;
    const float z = c.draws.Between(from + r + 0.5f, to - r - 0.5f);
    const float strength = Lerp(8.0f, 16.0f, c.difficulty);
    for (float sign : {-1.0f, 1.0f})
        PlaceBumper(c, sign * (track::kBotOffsetX + c.draws.Between(-0.3f, 0.3f)), z, r, strength);
    return true;
}

// A strip up the way the track bends to, from one gap to the next, that speeds a chair on.
bool BoostStrip(SegmentContext& c, float from, float to, float gapBefore, float gapAfter) {
    const float length = c.draws.Between(2.0f, 3.5f);
    if (to - from < length + 0.5f)
        return false;
    const float x =
        std::clamp((gapBefore + gapAfter) / 2 + c.draws.Between(-1.0f, 1.0f), -4.0f, 4.0f);
    const float z = c.draws.Between(from, to - length);
    LevelPiece pad = PadPiece(Kind::Boost, {x - 1.5f, x + 1.5f}, {z, z + length});
    pad.speed = std::round(Lerp(6.0f, 14.0f, c.difficulty));
    c.plan.Add(pad);
    return true;
}

// Ice across the track: a chair on it slides on further than it means to.
bool SlickPatch(SegmentContext& c, float from, float to, float, float) {
    const float length = c.draws.Between(2.0f, 4.0f);
    if (to - from < length + 0.5f)
        return false;
    const float z = c.draws.Between(from, to - length);
    LevelPiece pad = PadPiece(Kind::Slick, {-kHalf, kHalf}, {z, z + length});
    pad.drag = Snap(Lerp(0.9f, 0.3f, c.difficulty));
    c.plan.Add(pad);
    return true;
}

// A belt across the track that drifts a chair sideways, towards the next gap or away from it.
bool ConveyorBelt(SegmentContext& c, float from, float to, float, float gapAfter) {
    const float length = c.draws.Between(2.0f, 3.0f);
    if (to - from < length + 0.5f)
        return false;
    const float z = c.draws.Between(from, to - length);
    LevelPiece pad = PadPiece(Kind::Conveyor, {-kHalf, kHalf}, {z, z + length});
    const float toTheGap = gapAfter > 0 ? 1.0f : -1.0f;
    // Harder belts drift away from where the chair wants to go.
    const float way = c.draws.Chance(0.3f + 0.5f * c.difficulty) ? -toTheGap : toTheGap;
    pad.drift = Snap(way * Lerp(2.0f, 5.0f, c.difficulty));
    c.plan.Add(pad);
    return true;
}

bool Hurdle(SegmentContext& c, float from, float to, float, float) {
    constexpr float kDepth = 0.6f;
    if (to - from < kDepth + 2.0f || from + 1.0f > kLastBarrierZ)
        return false;
    const float z = std::min(c.draws.Between(from + 1.0f, to - kDepth - 1.0f), kLastBarrierZ);
    c.plan.Add(
        BoxPiece(Kind::Barrier, {-kHalf, kHalf}, {z, z + kDepth}, c.draws.Between(0.35f, 0.4f)));
    return true;
}

constexpr std::array<Hazard, 1> kBlocks{Hazard::Block};
constexpr std::array<Hazard, 1> kPillars{Hazard::Pillar};
constexpr std::array<Hazard, 2> kDoor{Hazard::Mover, Hazard::Block};
constexpr std::array<Hazard, 1> kMovers{Hazard::Mover};
constexpr std::array<Hazard, 2> kPitRow{Hazard::Pit, Hazard::Block};
constexpr std::array<Hazard, 1> kBarriers{Hazard::Barrier};
constexpr std::array<Hazard, 1> kBumpers{Hazard::Bumper};
constexpr std::array<Hazard, 1> kArms{Hazard::Arm};
constexpr std::array<Hazard, 1> kBoosts{Hazard::Boost};
constexpr std::array<Hazard, 1> kSlicks{Hazard::Slick};
constexpr std::array<Hazard, 1> kConveyors{Hazard::Conveyor};
constexpr std::array<Hazard, 1> kSpinners{Hazard::Spinner};

constexpr std::array<Words, 8> kRowPlaces{"Gaps",  "Zigzag", "Walls",      "Maze",
                                          "Bends", "Weave",  "Switchback", "Corners"};
constexpr std::array<Words, 4> kFencePlaces{"Gates", "Colonnade", "Fence", "Portico"};
constexpr std::array<Words, 4> kDoorPlaces{"Doors", "Gateway", "Locks", "Hatches"};
constexpr std::array<Words, 4> kPitPlaces{"Bridges", "Crossing", "Ledges", "Causeway"};
constexpr std::array<Words, 4> kBarrierPlaces{"Steps", "Ridges", "Ramps", "Terraces"};
constexpr std::array<Words, 4> kPostPlaces{"Alley", "Avenue", "Forest", "Grove"};
constexpr std::array<Words, 4> kCratePlaces{"Yard", "Depot", "Dock", "Warehouse"};
constexpr std::array<Words, 4> kMillPlaces{"Mill", "Square", "Hub", "Carousel"};
constexpr std::array<Words, 4> kSliderPlaces{"Shuttle", "Slide", "Run", "Glide"};
constexpr std::array<Words, 3> kBumperPlaces{"Pinball", "Bounce", "Rebound"};
constexpr std::array<Words, 3> kArmPlaces{"Sweep", "Swing", "Pendulum"};
constexpr std::array<Words, 3> kBoostPlaces{"Lane", "Launch", "Rush"};
constexpr std::array<Words, 3> kSlickPlaces{"Stretch", "Rink", "Glide"};
constexpr std::array<Words, 3> kConveyorPlaces{"Crossing", "Belt", "Drift"};
constexpr std::array<Words, 3> kSinkholePlaces{"Hollow", "Crater", "Well"};
constexpr std::array<Words, 4> kHurdlePlaces{"Track", "Sprint", "Dash", "Circuit"};

constexpr std::array<RowKind, 7> kRows{{
    {"block row", Hazard::Block, kBlocks, BlockRow, kRowPlaces, 1.2f},
    {"pillar fence", Hazard::Pillar, kPillars, PillarFence, kFencePlaces, 0.6f},
    {"door row", Hazard::Mover, kDoor, DoorRow, kDoorPlaces, 0.8f},
    {"pit row", Hazard::Pit, kPitRow, PitRow, kPitPlaces, 0.8f},
    {"barrier row", Hazard::Barrier, kBarriers, BarrierRow, kBarrierPlaces, 0.5f},
    {"bumper fence", Hazard::Bumper, kBumpers, BumperFence, kBumperPlaces, 0.8f},
    {"arm", Hazard::Arm, kArms, ArmRow, kArmPlaces, 0.8f},
}};

constexpr std::array<FeatureKind, 10> kFeatures{{
    {"bot posts", Hazard::Pillar, kPillars, BotPosts, kPostPlaces, 1.0f},
    {"crate", Hazard::Block, kBlocks, Crate, kCratePlaces, 0.8f},
    {"windmill", Hazard::Spinner, kSpinners, Windmill, kMillPlaces, 1.0f},
    {"slider", Hazard::Mover, kMovers, Slider, kSliderPlaces, 0.8f},
    {"hurdle", Hazard::Barrier, kBarriers, Hurdle, kHurdlePlaces, 0.5f},
    {"sinkhole", Hazard::Pit, kPitRow, Sinkhole, kSinkholePlaces, 1.0f},
    {"bumper posts", Hazard::Bumper, kBumpers, BumperPosts, kBumperPlaces, 0.8f},
    {"boost strip", Hazard::Boost, kBoosts, BoostStrip, kBoostPlaces, 1.0f},
    {"slick patch", Hazard::Slick, kSlicks, SlickPatch, kSlickPlaces, 1.0f},
    {"conveyor belt", Hazard::Conveyor, kConveyors, ConveyorBelt, kConveyorPlaces, 1.0f},
}};
}  // namespace

std::span<const RowKind> RowKinds() {
    return kRows;
}

std::span<const FeatureKind> FeatureKinds() {
    return kFeatures;
}

float BarrierFinale(SegmentContext& c, float from) {
    constexpr float kDepth = 0.6f;
    const float first = std::max(from, kLastBarrierZ - c.draws.Between(5.0f, 9.0f));
    if (first > kLastBarrierZ)
        return 0;
    const float second = first + c.draws.Between(4.0f, 6.0f);
    for (float z : {first, second}) {
        if (z > kLastBarrierZ)
            break;
        const float height = c.draws.Between(0.35f, 0.4f);
        if (c.draws.Chance(0.5f)) {
            c.plan.Add(BoxPiece(Kind::Barrier, {-kHalf, kHalf}, {z, z + kDepth}, height));
        } else {
            // Two halves with a way between them.
            const float gap = c.draws.Between(-2.0f, 2.0f);
            c.plan.Add(BoxPiece(Kind::Barrier, {-kHalf, gap - 1.6f}, {z, z + kDepth}, height));
            c.plan.Add(BoxPiece(Kind::Barrier, {gap + 1.6f, kHalf}, {z, z + kDepth}, height));
        }
    }
    return 1;
}

void BotBlockers(SegmentContext& c, Hazard hazard) {
    // Beside the first pull's lane, in front of the bots' places on the grid.
    const float from = track::kStartZ + 2.2f;
    for (float sign : {-1.0f, 1.0f}) {
        const float at = from + c.draws.Between(0, kHazardsFrom - from - 2.5f);
        if (hazard == Hazard::Pillar) {
            const float r = c.draws.Between(0.6f, 0.8f);
            const float x = kFirstPullHalf + r + c.draws.Between(0.2f, 1.2f);
            PlacePillar(c, sign * x, at + r, r);
        } else {
            const float inner = kFirstPullHalf + c.draws.Between(0.1f, 0.6f);
            const float outer = std::min(kInnerEdge, inner + c.draws.Between(1.4f, 2.2f));
            PlaceBlock(c, sign < 0 ? glm::vec2{-outer, -inner} : glm::vec2{inner, outer},
                       {at, at + c.draws.Between(1.2f, 1.8f)});
        }
    }
}

}  // namespace levels
