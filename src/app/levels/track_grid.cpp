/*
 * Works out how far up a level a lane of a given width can get, on a grid of small square cells.
 * Building a TrackGrid marks the cells that are floor, Occupy marks those under a body, and
 * LaneReach floods from the start grid over squares of cells that are floor and not taken.
 * BodiesOf turns pieces into the shapes Occupy takes. A taken cell is never freed, so trying a
 * moving piece, which OccupyStandingPieces leaves out, at one phase after another needs a fresh
 * copy of the grid for each.
 */
#include "app/levels/track_grid.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "content/formats/track_outline.h"

namespace levels {

namespace {
using content::LevelPiece;
using Kind = LevelPiece::Kind;
namespace track = content::track;

constexpr float kSpinnerBarHalfDepth = 0.25f;
constexpr float kArmHalfWidth = 0.25f;
// A moving piece is looked at in these many places along its travel or its half turn.
constexpr int kPhases = 6;

// Each range must run from low to high: {1, 4} gives centre 2.5 and half 1.5, but {4, 1} gives
// half -1.5, which covers no cell.
Body Box(glm::vec2 x, glm::vec2 z) {
    return {Body::Shape::Box,
            {(x[0] + x[1]) / 2, (z[0] + z[1]) / 2},
            {(x[1] - x[0]) / 2, (z[1] - z[0]) / 2},
            0};
}

// The edge counts as covered, and `margin` widens the body on every side. For a box the point is
// turned into the box's own axes: at 90 degrees a point one unit towards +z has local x 1.
bool Covers(const Body& body, glm::vec2 point, float margin) {
    const glm::vec2 d = point - body.centre;
    if (body.shape == Body::Shape::Disc)
        return glm::length(d) <= body.half.x + margin;
    const float a = glm::radians(body.degrees);
    const glm::vec2 local{d.x * std::cos(a) + d.y * std::sin(a),
                          -d.x * std::sin(a) + d.y * std::cos(a)};
    return std::abs(local.x) <= body.half.x + margin && std::abs(local.y) <= body.half.y + margin;
}
}  // namespace

// Must name every kind that BodiesOf gives several phases for; otherwise OccupyStandingPieces
// would take the cells of all its phases at once.
bool Moves(const LevelPiece& piece) {
    return piece.kind == Kind::Mover || piece.kind == Kind::Spinner || piece.kind == Kind::Arm;
}

std::vector<Body> BodiesOf(const LevelPiece& p) {
    switch (p.kind) {
        case Kind::Floor:
        case Kind::Barrier:
        case Kind::Boost:
        case Kind::Slick:
        case Kind::Conveyor:
            return {};
        case Kind::Wall:
        case Kind::Block:
            return {Box(p.x, p.z)};
        case Kind::Pillar:
        case Kind::Bumper:
            return {{Body::Shape::Disc, p.at, {p.radius, p.radius}, 0}};
        case Kind::Arm: {
            // The bar from its pivot, across its swing; a box turned from +x, the arm's angle
            // from +z.
            std::vector<Body> phases;
            for (int i = 0; i < kPhases; ++i) {
                // Dividing by kPhases - 1 takes in both ends of the swing: angle 0 and swing 50
                // give -50, -30, -10, 10, 30 and 50.
                const float degrees =
                    p.angle - p.swing + 2 * p.swing * static_cast<float>(i) / (kPhases - 1);
                const float r = glm::radians(degrees);
                // At 30 degrees this is (0.5, 0.87), the same direction as a box turned by 90 - 30
                // = 60 from +x.
                const glm::vec2 along{std::sin(r), std::cos(r)};
                phases.push_back({Body::Shape::Box,
                                  p.at + along * (p.length / 2),
                                  {p.length / 2, kArmHalfWidth},
                                  90.0f - degrees});
            }
            return phases;
        }
        case Kind::Mover: {
            std::vector<Body> phases;
            phases.reserve(kPhases);
            for (int i = 0; i < kPhases; ++i) {
                // The piece's own ranges are the middle of its travel: a travel of 4 shifts it
                // from -2 to 2 in steps of 0.8.
                const float shift = p.travel * (static_cast<float>(i) / (kPhases - 1) - 0.5f);
                const glm::vec2 along = glm::vec2(shift, shift);
                phases.push_back(p.axis == 0 ? Box(p.x + along, p.z) : Box(p.x, p.z + along));
            }
            return phases;
        }
        case Kind::Spinner: {
            std::vector<Body> phases;
            phases.reserve(kPhases);
            for (int i = 0; i < kPhases; ++i) {
                // Divided by kPhases, not one less: a bar turned by 180 degrees covers the same
                // ground as at 0, so the turns stop at 150.
                phases.push_back({Body::Shape::Box,
                                  p.at,
                                  {p.length / 2, kSpinnerBarHalfDepth},
                                  180.0f * static_cast<float>(i) / kPhases});
            }
            return phases;
        }
    }
    return {};
}

TrackGrid::TrackGrid(const content::LevelLayout& layout) {
    const content::TrackOutline outline = content::OutlineOf(layout);
    x0_ = outline.x[0];
    z0_ = outline.z[0];
    // Rounded, not cut off, as a float quotient a hair under a whole number would lose a column.
    columns_ = static_cast<int>(std::lround((outline.x[1] - outline.x[0]) / kCell));
    rows_ = static_cast<int>(std::lround((outline.z[1] - outline.z[0]) / kCell));
    floor_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false);
    // Copied while floor_ is still all false, so it has the same size and nothing is taken.
    taken_ = floor_;
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            const glm::vec2 c = CentreOf(i, j);
            floor_[Index(i, j)] = !content::IsPit(layout, c);
        }
    }
}

glm::vec2 TrackGrid::CentreOf(int column, int row) const {
    return {x0_ + (static_cast<float>(column) + 0.5f) * kCell,
            z0_ + (static_cast<float>(row) + 0.5f) * kCell};
}

// A z off either end gives the nearest end row. The grid must have at least one row, or the
// clamp's bounds cross.
int TrackGrid::RowAt(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - z0_) / kCell)), 0, rows_ - 1);
}

void TrackGrid::Occupy(const Body& body) {
    // A cell whose centre the body covers is taken: a lane is measured to within half a cell.
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            if (Covers(body, CentreOf(i, j), 0))
                taken_[Index(i, j)] = true;
        }
    }
}

void TrackGrid::OccupyStandingPieces(const content::LevelLayout& layout) {
    for (const LevelPiece& p : layout.pieces) {
        if (!Moves(p)) {
            for (const Body& body : BodiesOf(p))
                Occupy(body);
        }
    }
}

TrackGrid::Reach TrackGrid::LaneReach(float width) const {
    // A lane's centre may stand where the whole square `width` across round it is open floor:
    // the open cells summed over every rectangle, then a flood from the start grid.
    const int span = std::max(1, static_cast<int>(std::lround(width / kCell)));
    // One more column and row than the grid: the zeros at index 0 let squares at the edge be
    // summed like the others.
    std::vector<int> sums(static_cast<size_t>(columns_ + 1) * static_cast<size_t>(rows_ + 1), 0);
    auto sum = [&](int i, int j) -> int& {
        return sums[static_cast<size_t>(j) * static_cast<size_t>(columns_ + 1) +
                    static_cast<size_t>(i)];
    };
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i)
            sum(i + 1, j + 1) = sum(i, j + 1) + sum(i + 1, j) - sum(i, j) + (Open(i, j) ? 1 : 0);
    }
    // Places for the square along each side: 40 columns and a span of 12 leave 29. With none, the
    // result keeps its defaults, a highestZ of 0 included.
    const int spots = columns_ - span + 1, rowsOfSpots = rows_ - span + 1;
    if (spots <= 0 || rowsOfSpots <= 0)
        return {};
    // Four lookups count the open cells in the square; a span of 12 fits only if all 144 are open.
    auto fits = [&](int i, int j) {
        return sum(i + span, j + span) - sum(i, j + span) - sum(i + span, j) + sum(i, j) ==
               span * span;
    };
    // A spot is the lane's square with its lowest cell at (i, j); its centre is half a span on.
    auto centreZ = [&](int j) { return z0_ + (static_cast<float>(j) + span / 2.0f) * kCell; };
    auto centreX = [&](int i) { return x0_ + (static_cast<float>(i) + span / 2.0f) * kCell; };
    std::vector<bool> seen(static_cast<size_t>(spots) * static_cast<size_t>(rowsOfSpots), false);
    auto at = [&](int i, int j) -> std::vector<bool>::reference {
        return seen[static_cast<size_t>(j) * static_cast<size_t>(spots) + static_cast<size_t>(i)];
    };
    std::deque<glm::ivec2> open;
    // The inverse of centreZ: with the start 10 units above z0_ and a span of 12, row 40 - 6 = 34.
    const int startRow =
        std::clamp(static_cast<int>(std::lround((track::kStartZ - z0_) / kCell - span / 2.0f)), 0,
                   rowsOfSpots - 1);
    // If no spot fits here the flood never begins, and highestZ stays at the start.
    for (int i = 0; i < spots; ++i) {
        if (std::abs(centreX(i)) <= track::kBotOffsetX && fits(i, startRow)) {
            at(i, startRow) = true;
            open.push_back({i, startRow});
        }
    }
    Reach reach;
    reach.highestZ = track::kStartZ;
    while (!open.empty()) {
        const glm::ivec2 spot = open.front();
        open.pop_front();
        reach.highestZ = std::max(reach.highestZ, centreZ(spot.y));
        if (centreZ(spot.y) >= track::kFinishFromZ) {
            reach.intoFinish = true;
            return reach;
        }
        // Steps down the track let a lane double back round a body. Diagonal steps are left out,
        // as they would sweep corner cells that neither square holds.
        for (glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const glm::ivec2 next = spot + step;
            // The bounds come first, because `at` and `fits` index without checking.
            if (next.x < 0 || next.y < 0 || next.x >= spots || next.y >= rowsOfSpots ||
                at(next.x, next.y) || !fits(next.x, next.y))
                continue;
            at(next.x, next.y) = true;
            open.push_back(next);
        }
    }
    return reach;
}

}  // namespace levels
