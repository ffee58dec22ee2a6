/*
 * Builds level pieces with their numbers rounded, and puts a plan's pits and pieces together into
 * a whole layout. Finish lays the floor in bands that leave the pits out, walls the four edges,
 * and adds the planned pieces last, in the order they were added. It leaves the plan as it was, so
 * it can be called again.
 */
#include "app/levels/track_plan.h"

#include <algorithm>
#include <cmath>

namespace levels {

namespace {
using content::LevelPiece;
using Kind = LevelPiece::Kind;
namespace track = content::track;

// The low end of the floor; the wall there stands outside it, from -75.6 to -75.
constexpr float kBackZ = -75.0f;
constexpr float kWallThickness = 0.6f;
constexpr float kWallHeight = 1.2f;
// Beside pits the walls stand taller, as on the hand-made tracks: a chair thrown off a pit's
// edge meets them, not the view over them.
constexpr float kWallHeightBesidePits = 2.2f;
constexpr float kFinishWallHeight = 1.6f;

// The stretches of x across the track that the pits leave as floor at this z.
std::vector<glm::vec2> FloorAcross(const std::vector<std::pair<glm::vec2, glm::vec2>>& pits,
                                   float z) {
    // Starts as the full width and is cut by one pit after another, so pits may overlap or lie
    // side by side.
    std::vector<glm::vec2> floor{{-track::kHalfWidth, track::kHalfWidth}};
    for (const auto& [px, pz] : pits) {
        if (z <= pz[0] || z >= pz[1])
            continue;
        std::vector<glm::vec2> left;
        for (glm::vec2 f : floor) {
            if (px[1] <= f[0] || px[0] >= f[1]) {
                left.push_back(f);
                continue;
            }
            // Floor from -6 to 6 with a pit from -2 to 3 leaves -6 to -2 and 3 to 6; a pit over
            // the whole stretch leaves nothing.
            if (px[0] > f[0])
                left.push_back({f[0], px[0]});
            if (px[1] < f[1])
                left.push_back({px[1], f[1]});
        }
        floor = left;
    }
    return floor;
}
}  // namespace

// 1.23 becomes 24.6, then 25, then 1.25. A small negative such as -0.01 rounds to minus zero,
// which the last line turns into plain 0.
float Snap(float value) {
    float snapped = std::round(value * 20.0f) / 20.0f;
    return snapped == 0 ? 0.0f : snapped;
}

// The edges are rounded, not the size, so boxes given the same edge still meet.
LevelPiece BoxPiece(Kind kind, glm::vec2 x, glm::vec2 z, float height) {
    LevelPiece p;
    p.kind = kind;
    p.x = {Snap(x[0]), Snap(x[1])};
    p.z = {Snap(z[0]), Snap(z[1])};
    p.height = Snap(height);
    return p;
}

LevelPiece PillarPiece(glm::vec2 at, float radius, float height) {
    LevelPiece p;
    p.kind = Kind::Pillar;
    p.at = {Snap(at.x), Snap(at.y)};
    p.radius = Snap(radius);
    p.height = Snap(height);
    return p;
}

LevelPiece BumperPiece(glm::vec2 at, float radius, float strength) {
    LevelPiece p;
    p.kind = Kind::Bumper;
    p.at = {Snap(at.x), Snap(at.y)};
    p.radius = Snap(radius);
    p.strength = std::round(strength);
    return p;
}

LevelPiece PadPiece(Kind kind, glm::vec2 x, glm::vec2 z) {
    LevelPiece p;
    p.kind = kind;
    p.x = {Snap(x[0]), Snap(x[1])};
    p.z = {Snap(z[0]), Snap(z[1])};
    return p;
}

LevelPiece ArmPiece(glm::vec2 at, float length, float angle, float swing, float period) {
    LevelPiece p;
    p.kind = Kind::Arm;
    p.at = {Snap(at.x), Snap(at.y)};
    p.length = Snap(length);
    p.height = 0.8f;
    p.angle = std::round(angle);
    p.swing = std::round(swing);
    p.period = Snap(period);
    return p;
}

LevelPiece SpinnerPiece(glm::vec2 at, float length, float speed, float height) {
    LevelPiece p;
    p.kind = Kind::Spinner;
    p.at = {Snap(at.x), Snap(at.y)};
    p.length = Snap(length);
    p.speed = std::round(speed);
    p.height = Snap(height);
    return p;
}

// The ranges are the middle of the travel, which BodiesOf shifts by half of it each way; axis 0
// moves along x, any other along z.
LevelPiece MoverPiece(glm::vec2 x, glm::vec2 z, float height, int axis, float travel,
                      float period) {
    LevelPiece p = BoxPiece(Kind::Mover, x, z, height);
    p.axis = axis;
    p.travel = Snap(travel);
    p.period = Snap(period);
    return p;
}

content::LevelLayout TrackPlan::Finish(std::string name, content::LevelOrigin origin) const {
    content::LevelLayout layout;
    layout.name = std::move(name);
    layout.generated = origin;
    // The floor in bands along z, cut where a pit begins or ends; a band with the same floor
    // across as the one before it goes on with it.
    std::vector<float> cuts{kBackZ, track::kBackWallZ};
    // Pits must lie between kBackZ and kBackWallZ, as a cut outside them would lay floor beyond
    // the track.
    for (const auto& pit : pits_)
        cuts.insert(cuts.end(), {pit.second[0], pit.second[1]});
    std::sort(cuts.begin(), cuts.end());
    // A cut left in twice would make a band of no depth, sampled right on a pit's edge, where
    // FloorAcross sees no pit.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<glm::vec2> open;
    float openFrom = kBackZ;
    auto lay = [&](float to) {
        for (glm::vec2 x : open)
            layout.pieces.push_back(BoxPiece(Kind::Floor, x, {openFrom, to}, 0));
    };
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // No pit begins or ends inside a band, so its middle speaks for all of it. One pit from
        // -40 to -34 gives three bands, the middle one with floor only beside the pit.
        std::vector<glm::vec2> across = FloorAcross(pits_, (cuts[i] + cuts[i + 1]) / 2);
        if (i > 0 && across == open)
            continue;
        // The run so far has to be laid before `open` and openFrom are overwritten.
        if (i > 0)
            lay(cuts[i]);
        open = across;
        openFrom = cuts[i];
    }
    // The loop lays a run only when the next one begins, so the last is still to do.
    lay(track::kBackWallZ);
    for (LevelPiece& floor : layout.pieces)
        floor.height = 0;

    // A single pit raises both side walls along their whole length.
    const float side = hasPits() ? kWallHeightBesidePits : kWallHeight;
    const float outer = track::kHalfWidth + kWallThickness;
    layout.pieces.push_back(
        BoxPiece(Kind::Wall, {-outer, -track::kHalfWidth}, {kBackZ, kWallThickness}, side));
    layout.pieces.push_back(
        BoxPiece(Kind::Wall, {track::kHalfWidth, outer}, {kBackZ, kWallThickness}, side));
    layout.pieces.push_back(
        BoxPiece(Kind::Wall, {-outer, outer}, {kBackZ - kWallThickness, kBackZ}, kWallHeight));
    layout.pieces.push_back(BoxPiece(Kind::Wall, {-outer, outer},
                                     {track::kBackWallZ, kWallThickness}, kFinishWallHeight));
    layout.pieces.insert(layout.pieces.end(), pieces_.begin(), pieces_.end());
    return layout;
}

}  // namespace levels
