/*
 * Checks one layout for fairness and returns what it breaks as breaches, most with the place along
 * the track in the message. The checks read the layout and append to one vector, so their order
 * decides only the order of the breaches. Ways through and pit edges are worked out on a
 * TrackGrid, walls by the ranges they cover along an edge, and the stretches that must stay open
 * by piece footprints and sampled points. FairnessBreaches joins the two groups: TrackBreaches for
 * every layout, ShapeBreaches when it is marked as generated.
 */
#include "app/levels/shape_rules.h"

#include <algorithm>
#include <cstdio>

#include "app/levels/in_view.h"
#include "app/levels/track_grid.h"
#include "app/levels/track_plan.h"
#include "content/formats/track_outline.h"

namespace levels {

namespace {
using content::LevelPiece;
using Kind = LevelPiece::Kind;
namespace track = content::track;

// A gap in an edge wall narrower than this holds a racer (a chair is about 1.2 across).
constexpr float kWallGap = 0.3f;

// To a tenth, and %g drops a trailing zero: 3.04 gives "3", 1.58 gives "1.6".
std::string Units(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(value * 10.0f) / 10.0f);
    return text;
}

std::string PieceName(const content::LevelLayout& layout, size_t i) {
    return "pieces[" + std::to_string(i) + "] (" +
           std::string(content::KindName(layout.pieces[i].kind)) + ")";
}

// Pads such as Boost and Slick count too, though they block nothing; CleanApproach keeps them off
// the finish as well.
bool IsHazard(const LevelPiece& p) {
    return p.kind != Kind::Floor && p.kind != Kind::Wall;
}

// Ranges are {low, high}. Both tests are strict, so ranges that merely touch, such as {0, 2} and
// {2, 3}, don't overlap.
bool Overlaps(glm::vec2 a, glm::vec2 b) {
    return a[0] < b[1] && b[0] < a[1];
}

// The stretches of [from, to] that no range of `covered` covers, wider than kWallGap.
std::vector<glm::vec2> Gaps(std::vector<glm::vec2> covered, float from, float to) {
    // The sweep below needs the ranges by their start; `covered` is a copy, so the caller's order
    // is kept.
    std::sort(covered.begin(), covered.end(), [](glm::vec2 a, glm::vec2 b) { return a[0] < b[0]; });
    std::vector<glm::vec2> gaps;
    // The farthest point covered so far. From 0 to 10 with {0, 4}, {4.2, 6} and {7, 10}, the step
    // of 0.2 at 4 is passed over and the one gap is {6, 7}.
    float reached = from;
    for (glm::vec2 range : covered) {
        if (range[0] > reached + kWallGap)
            gaps.push_back({reached, std::min(range[0], to)});
        // The larger of the two, as a short range inside a longer one must not pull the sweep
        // back.
        reached = std::max(reached, range[1]);
        if (reached >= to)
            break;
    }
    if (reached < to - kWallGap)
        gaps.push_back({reached, to});
    return gaps;
}

// Each edge of the outline needs wall pieces along its whole length; other kinds don't close it,
// even if they stand there. An edge may give several breaches, one for each opening.
void WallsHold(const content::LevelLayout& layout, std::vector<Breach>& out) {
    const content::TrackOutline outline = content::OutlineOf(layout);
    struct Edge {
        const char* name;
        bool alongZ;  // the edge runs along z (a side) or along x (the back, the front)
        float line;
        bool outwards;  // beyond the line is the larger number
    };
    const Edge edges[] = {{"left", true, outline.x[0], false},
                          {"right", true, outline.x[1], true},
                          {"back", false, outline.z[0], false},
                          {"front", false, outline.z[1], true}};
    for (const Edge& edge : edges) {
        std::vector<glm::vec2> covered;
        for (const LevelPiece& p : layout.pieces) {
            if (p.kind != Kind::Wall)
                continue;
            // The wall's range at right angles to the edge; its range along the edge is what gets
            // covered.
            const glm::vec2 across = edge.alongZ ? p.x : p.z;
            // Standing on the line or beyond it, touching it.
            const bool beyond = edge.outwards ? across[1] > edge.line : across[0] < edge.line;
            const bool touches =
                across[0] <= edge.line + kWallGap && across[1] >= edge.line - kWallGap;
            if (beyond && touches)
                covered.push_back(edge.alongZ ? p.z : p.x);
        }
        const glm::vec2 length = edge.alongZ ? outline.z : outline.x;
        for (glm::vec2 gap : Gaps(covered, length[0], length[1])) {
            out.push_back({"walls hold", std::string("the ") + edge.name + " wall is open from " +
                                             (edge.alongZ ? "z " : "x ") + Units(gap[0]) + " to " +
                                             Units(gap[1]) +
                                             ", where a racer would leave the track"});
        }
    }
}

// The pieces that stand across the row at z, for a message.
std::string PiecesAcross(const content::LevelLayout& layout, float z) {
    std::string names;
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const LevelPiece& p = layout.pieces[i];
        if (p.kind == Kind::Floor)
            continue;
        auto [x, along] = content::Footprint(p);
        const content::TrackOutline outline = content::OutlineOf(layout);
        // Side walls that begin on the outline's line only touch it, so they aren't named as what
        // blocks the row.
        const bool inside = Overlaps(x, outline.x);
        // Looks a lane's length ahead of z, since the piece that stops the lane may begin a little
        // past the highest point it reached.
        if (inside && along[0] <= z + kLane && along[1] >= z)
            names += (names.empty() ? "" : ", ") + PieceName(layout, i);
    }
    return names;
}

// A chair is about 1.2 across: no layout may leave less than this way past its pieces.
constexpr float kChairWay = 1.6f;

void Report(const content::LevelLayout& layout, const TrackGrid::Reach& reach, float width,
            const std::string& when, std::vector<Breach>& out) {
    // With no piece near that row, the floor itself must be what is too narrow, and the message
    // says so.
    const std::string across = PiecesAcross(layout, reach.highestZ);
    out.push_back({"a way through",
                   "no lane " + Units(width) + " units wide gets past z " + Units(reach.highestZ) +
                       when +
                       (across.empty() ? std::string(" (a narrow floor)") : " (" + across + ")")});
}

// A lane `width` wide past the pieces that stand still.
void AWayThrough(const content::LevelLayout& layout, float width, std::vector<Breach>& out) {
    TrackGrid standing(layout);
    standing.OccupyStandingPieces(layout);
    const TrackGrid::Reach reach = standing.LaneReach(width);
    if (!reach.intoFinish)
        Report(layout, reach, width, "", out);
}

// A lane kLane wide at every point of each moving piece's motion too.
void AWayPastTheMovers(const content::LevelLayout& layout, std::vector<Breach>& out) {
    TrackGrid standing(layout);
    standing.OccupyStandingPieces(layout);
    // If the standing pieces alone close the lane, each mover's every position would fail as well;
    // one breach says it and the movers are skipped.
    if (!standing.LaneReach(kLane).intoFinish) {
        Report(layout, standing.LaneReach(kLane), kLane, "", out);
        return;
    }
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        if (!Moves(layout.pieces[i]))
            continue;
        for (const Body& body : BodiesOf(layout.pieces[i])) {
            // A fresh copy for each position, or the places a piece passes through would pile up
            // into one solid barrier. Movers are tried one at a time against the standing pieces,
            // not in combination.
            TrackGrid moment = standing;
            moment.Occupy(body);
            const TrackGrid::Reach reach = moment.LaneReach(kLane);
            if (!reach.intoFinish) {
                Report(layout, reach, kLane, " while " + PieceName(layout, i) + " is in the way",
                       out);
                // One blocking position is enough; the next mover is still tried, so there is at
                // most one breach a piece.
                break;
            }
        }
    }
}

// Keeps a box clear ahead of the start: kFirstPullHalf to either side of the middle, from the
// start line to kHazardsFrom. A piece that begins exactly at kHazardsFrom passes, as Overlaps is
// strict.
void ClearFirstPull(const content::LevelLayout& layout, std::vector<Breach>& out) {
    const glm::vec2 x{-kFirstPullHalf, kFirstPullHalf};
    const glm::vec2 z{track::kStartZ, kHazardsFrom};
    const content::TrackOutline outline = content::OutlineOf(layout);
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        const LevelPiece& p = layout.pieces[i];
        // Walls at the edge are let off, since WallsHold needs them there; a wall standing
        // elsewhere counts like any obstacle.
        if (p.kind == Kind::Floor || (p.kind == Kind::Wall && content::StandsAtTheEdge(p, outline)))
            continue;
        auto [px, pz] = content::Footprint(p);
        if (Overlaps(px, x) && Overlaps(pz, z)) {
            out.push_back({"clear first pull", PieceName(layout, i) + " stands within " +
                                                   Units(kFirstPull) +
                                                   " units ahead of the start grid"});
        }
    }
    // Pits aren't among the pieces, so the box is sampled a grid cell apart. The first hit ends
    // the check, or one pit would be reported at point after point.
    for (float along = z[0]; along <= z[1]; along += TrackGrid::kCell) {
        for (float across = x[0]; across <= x[1]; across += TrackGrid::kCell) {
            if (content::IsPit(layout, {across, along})) {
                out.push_back({"clear first pull", "a pit opens at z " + Units(along) +
                                                       ", within " + Units(kFirstPull) +
                                                       " units ahead of the start grid"});
                return;
            }
        }
    }
}

void RoomToBrake(const content::LevelLayout& layout, std::vector<Breach>& out) {
    const TrackGrid grid(layout);
    // The brake room in whole cells, rounded because a float quotient may land just under a whole
    // number and a plain cast would lose a cell.
    const int need = static_cast<int>(std::lround(kBrakeRoom / TrackGrid::kCell));
    for (int j = 1; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.columns(); ++i) {
            // Only a cell without floor right after one with floor is a pit's near edge; cells
            // deeper in the pit are passed over.
            if (grid.Floor(i, j) || !grid.Floor(i, j - 1))
                continue;
            const glm::vec2 edge = grid.CentreOf(i, j);
            // CentreOf gives x and z as a vec2, so `y` is z here; half a cell back from the centre
            // is the line where the floor ends.
            const float edgeZ = edge.y - TrackGrid::kCell / 2;
            int floor = 0;
            // Counts floor cells back from the edge and stops at `need` or at the grid's first
            // row. With 4 needed and a pit from row 3, rows 2, 1 and 0 give 3, which is too few.
            while (floor < need && j - 1 - floor >= 0 && grid.Floor(i, j - 1 - floor))
                ++floor;
            std::string problem;
            if (floor < need) {
                problem = "has " + Units(floor * TrackGrid::kCell) + " units of floor before it";
            } else {
                // Enough floor is no use if something moves over it, so moving pieces in the
                // edge's column and within kBrakeRoom before it are looked for. Standing pieces
                // don't matter to this rule.
                for (size_t k = 0; k < layout.pieces.size() && problem.empty(); ++k) {
                    auto [px, pz] = content::Footprint(layout.pieces[k]);
                    if (Moves(layout.pieces[k]) && px[0] <= edge.x && px[1] >= edge.x &&
                        Overlaps(pz, {edgeZ - kBrakeRoom, edgeZ}))
                        problem =
                            "has " + PieceName(layout, k) + " moving over the floor before it";
                }
            }
            if (!problem.empty()) {
                out.push_back({"room to brake", "the pit's edge at x " + Units(edge.x) + ", z " +
                                                    Units(edgeZ) + " " + problem + " (" +
                                                    Units(kBrakeRoom) + " needed)"});
                // Neighbouring columns of one pit would repeat the message, so the check ends with
                // the first edge that fails.
                return;
            }
        }
    }
}

void CleanApproach(const content::LevelLayout& layout, std::vector<Breach>& out) {
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        if (!IsHazard(layout.pieces[i]))
            continue;
        auto [x, z] = content::Footprint(layout.pieces[i]);
        // A hazard may end exactly at kHazardsTo. There is no upper limit, so one lying wholly
        // past the finish is reported too.
        if (z[1] > kHazardsTo) {
            out.push_back({"clean finish approach",
                           PieceName(layout, i) + " reaches z " + Units(z[1]) + ", within " +
                               Units(kCleanApproach) + " units of the finish"});
        }
    }
    const content::TrackOutline outline = content::OutlineOf(layout);
    // Pits are sampled over the outline's full width here, not just the middle as in
    // ClearFirstPull.
    for (float z = kHazardsTo; z <= track::kFinishFromZ; z += TrackGrid::kCell) {
        for (float x = outline.x[0]; x <= outline.x[1]; x += TrackGrid::kCell) {
            if (content::IsPit(layout, {x, z})) {
                out.push_back({"clean finish approach", "a pit opens at z " + Units(z) +
                                                            ", within " + Units(kCleanApproach) +
                                                            " units of the finish"});
                return;
            }
        }
    }
}
}  // namespace

std::vector<Breach> TrackBreaches(const content::LevelLayout& layout) {
    std::vector<Breach> out;
    WallsHold(layout, out);
    AWayThrough(layout, kChairWay, out);
    return out;
}

// Doesn't look at `generated` and leaves out the walls; FairnessBreaches makes that choice and
// adds TrackBreaches.
std::vector<Breach> ShapeBreaches(const content::LevelLayout& layout) {
    std::vector<Breach> out;
    AWayPastTheMovers(layout, out);
    ClearFirstPull(layout, out);
    RoomToBrake(layout, out);
    CleanApproach(layout, out);
    for (const std::string& hidden : HiddenHazards(layout))
        out.push_back({"in view", hidden});
    return out;
}

std::vector<Breach> FairnessBreaches(const content::LevelLayout& layout) {
    std::vector<Breach> out = TrackBreaches(layout);
    if (layout.generated) {
        std::vector<Breach> shape = ShapeBreaches(layout);
        out.insert(out.end(), shape.begin(), shape.end());
    }
    return out;
}

}  // namespace levels
