/*
 * Builds one static mesh that shows every gap in a track's floor as a dark shaft. CutTrack divides
 * the track into a grid whose lines follow the floor edges and marks each cell as floor or pit.
 * BuildPits then gives each pit cell a bottom and looks at its four neighbours. A neighbouring pit
 * leaves that side open, a floor gets a lowered wall and a striped rim, and the track's outer edge
 * gets a full wall. All parts are collected first and merged at the end.
 */
#include "content/art/pit_art.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "content/formats/track_outline.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
using namespace engine;
using Kind = LevelPiece::Kind;
using MeshBuilder::MeshPart;
using MeshBuilder::Pose;

// Below the dead zone's top, so a falling racer is gone before it could land.
constexpr float kDepth = 7.0f;  // below the track's top
// Shaft walls beside a floor start this far down, so a thinner floor piece would leave an open
// slit beneath it.
constexpr float kFloorThickness = 1.0f;
constexpr float kWallThickness = 0.05f;
constexpr float kRimWidth = 0.22f;
constexpr float kStripe = 0.5f;
const Color kShaftBands[] = {Hex(0x2c3550), Hex(0x1b2236), Hex(0x10141f)};
const Color kBottom = Hex(0x090b12);
const Color kRimColours[] = {Hex(0xffd23a), Hex(0x2b2b2b)};

// The track cut along every floor edge into cells, each wholly floor or wholly pit.
struct Grid {
    std::vector<float> xs, zs;
    std::vector<bool> pit;  // by cell, x fastest

    int columns() const { return static_cast<int>(xs.size()) - 1; }
    int rows() const { return static_cast<int>(zs.size()) - 1; }
    bool Inside(int i, int j) const { return i >= 0 && j >= 0 && i < columns() && j < rows(); }
    bool IsPit(int i, int j) const {
        // The caller must check Inside first, as an index outside the grid is not caught here.
        return pit[static_cast<size_t>(j) * static_cast<size_t>(columns()) +
                   static_cast<size_t>(i)];
    }
};

void SortUnique(std::vector<float>& v) {
    std::sort(v.begin(), v.end());
    // Only exactly equal cuts merge. What remains is strictly increasing, so no cell has zero
    // width.
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

Grid CutTrack(const LevelLayout& layout) {
    Grid grid;
    std::vector<const LevelPiece*> floors;
    for (const LevelPiece& p : layout.pieces) {
        if (p.kind == Kind::Floor)
            floors.push_back(&p);
    }
    const TrackOutline outline = OutlineOf(layout);
    // Floor edges beyond the outline are pulled onto it, so no column of cells lies outside the
    // track's width.
    auto clampX = [&](float x) { return std::clamp(x, outline.x[0], outline.x[1]); };
    grid.xs = {outline.x[0], outline.x[1]};
    grid.zs = {outline.z[0], outline.z[1]};
    for (const LevelPiece* f : floors) {
        grid.xs.insert(grid.xs.end(), {clampX(f->x[0]), clampX(f->x[1])});
        grid.zs.insert(grid.zs.end(), {f->z[0], f->z[1]});
    }
    SortUnique(grid.xs);
    SortUnique(grid.zs);
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            // No floor edge crosses a cell, so its middle speaks for all of it. With an outline
            // from -3 to 3 and one floor from -3 to 1, the cuts are -3, 1 and 3; the middle at -1
            // is on the floor and the middle at 2 is over a pit.
            float x = (grid.xs[static_cast<size_t>(i)] + grid.xs[static_cast<size_t>(i) + 1]) / 2;
            float z = (grid.zs[static_cast<size_t>(j)] + grid.zs[static_cast<size_t>(j) + 1]) / 2;
            bool onFloor = std::any_of(floors.begin(), floors.end(), [&](const LevelPiece* f) {
                return x > f->x[0] && x < f->x[1] && z > f->z[0] && z < f->z[1];
            });
            // Pushed row by row with x fastest, the order IsPit computes its index in.
            grid.pit.push_back(!onFloor);
        }
    }
    return grid;
}

// One side of a shaft from `top` down to the bottom, darker as it goes down.
void ShaftWall(std::vector<MeshPart>& parts, vec3 middle, vec3 along, float top) {
    // The bands always end at the shaft's bottom. From a top of -1 each is (7 - 1) / 3 = 2 high,
    // with middles at -2, -4 and -6; from a top of 0 each is about 2.33 high.
    const float band = (kDepth + top) / static_cast<float>(std::size(kShaftBands));
    const float length = glm::length(along);
    const bool alongX = along.x != 0;
    vec3 size = alongX ? vec3(length, band, kWallThickness) : vec3(kWallThickness, band, length);
    for (size_t b = 0; b < std::size(kShaftBands); ++b) {
        float y = top - band * (static_cast<float>(b) + 0.5f);
        parts.push_back({MeshBuilder::Box(size), Pose({middle.x, y, middle.z}), kShaftBands[b]});
    }
}

// Yellow and black stripes on the floor along an edge it shares with a pit; `inward` points from
// the edge into the floor.
void Rim(std::vector<MeshPart>& parts, vec3 from, vec3 to, vec3 inward) {
    const float length = glm::distance(from, to);
    // Rounding down and then stretching the stripes fills the edge exactly: a 2.3 edge gets 4
    // stripes of 0.575. An edge shorter than one stripe still gets one.
    const int stripes = std::max(1, static_cast<int>(length / kStripe));
    const vec3 step = (to - from) / static_cast<float>(stripes);
    const bool alongX = step.x != 0;
    const float piece = glm::length(step);
    for (int s = 0; s < stripes; ++s) {
        // Moving in by half the rim's width puts its outer side on the floor's edge, with nothing
        // hanging over the pit.
        vec3 at = from + step * (static_cast<float>(s) + 0.5f) + inward * (kRimWidth / 2);
        glm::vec2 size = alongX ? glm::vec2(piece, kRimWidth) : glm::vec2(kRimWidth, piece);
        // Slightly above the floor's top at 0, so the two surfaces don't flicker through each
        // other.
        parts.push_back({MeshBuilder::Plane(size), Pose({at.x, 0.012f, at.z}),
                         kRimColours[static_cast<size_t>(s % 2)]});
    }
}
}  // namespace

void BuildPits(const LevelLayout& layout, Transform& parent) {
    const Grid grid = CutTrack(layout);
    std::vector<MeshPart> parts;
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            if (!grid.IsPit(i, j))
                continue;
            const float x0 = grid.xs[static_cast<size_t>(i)],
                        x1 = grid.xs[static_cast<size_t>(i) + 1];
            const float z0 = grid.zs[static_cast<size_t>(j)],
                        z1 = grid.zs[static_cast<size_t>(j) + 1];
            parts.push_back({MeshBuilder::Plane({x1 - x0, z1 - z0}),
                             Pose({(x0 + x1) / 2, -kDepth, (z0 + z1) / 2}), kBottom});
            struct Side {
                int di, dj;
                vec3 from, to, inward;
            };
            // Each side pairs the step to its neighbour with the edge they share; inward points
            // away from the pit, into that neighbour.
            const Side sides[] = {{-1, 0, {x0, 0, z0}, {x0, 0, z1}, {-1, 0, 0}},
                                  {1, 0, {x1, 0, z0}, {x1, 0, z1}, {1, 0, 0}},
                                  {0, -1, {x0, 0, z0}, {x1, 0, z0}, {0, 0, -1}},
                                  {0, 1, {x0, 0, z1}, {x1, 0, z1}, {0, 0, 1}}};
            for (const Side& side : sides) {
                const int ni = i + side.di, nj = j + side.dj;
                const bool floorBeside = grid.Inside(ni, nj);
                // Leaving out walls between pit cells joins them into one shaft. The Inside result
                // is tested first, which keeps IsPit within the grid.
                if (floorBeside && grid.IsPit(ni, nj))
                    continue;
                // Under a floor's edge the floor shows its own side first; at the track's edge the
                // shaft wall starts at the top.
                const float top = floorBeside ? -kFloorThickness : 0.0f;
                ShaftWall(parts, (side.from + side.to) / 2.0f, side.to - side.from, top);
                if (floorBeside)
                    Rim(parts, side.from, side.to, side.inward);
            }
        }
    }
    // A track with floor everywhere gets no object at all.
    if (parts.empty())
        return;
    GameObject& pits = CreateGameObject("Pits", &parent);
    auto& renderer = pits.AddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Merge(parts));
    renderer.material = MakeMaterial(colors::white);
    renderer.isStatic = true;
}

}  // namespace content
