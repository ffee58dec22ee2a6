/*
 * Works out where a track has floor and where it has holes. OutlineOf reduces the floor pieces to
 * one rectangle, and IsPit and PitCells look for places inside it that no floor covers. Points are
 * vec2 values whose y holds the track's z. Everything is computed afresh from the layout on each
 * call.
 */
#include "content/formats/track_outline.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace content {

bool TrackOutline::Contains(glm::vec2 point) const {
    return point.x >= x[0] && point.x <= x[1] && point.y >= z[0] && point.y <= z[1];
}

TrackOutline OutlineOf(const LevelLayout& layout) {
    // The finish and the back wall at z = 0 belong to every track, whatever its floor.
    TrackOutline outline{{-track::kHalfWidth, track::kHalfWidth},
                         {track::kBackWallZ, track::kBackWallZ}};
    // Floors stretch the z range but leave x at the track's fixed width. With no floor at all, z
    // stays 0 to 0.
    for (const LevelPiece& p : layout.pieces) {
        if (p.kind != LevelPiece::Kind::Floor)
            continue;
        outline.z[0] = std::min(outline.z[0], p.z[0]);
        outline.z[1] = std::max(outline.z[1], p.z[1]);
    }
    return outline;
}

bool StandsAtTheEdge(const LevelPiece& wall, const TrackOutline& outline) {
    return wall.x[0] < outline.x[0] || wall.x[1] > outline.x[1] || wall.z[0] < outline.z[0] ||
           wall.z[1] > outline.z[1];
}

bool IsPit(const LevelLayout& layout, glm::vec2 point) {
    if (!OutlineOf(layout).Contains(point))
        return false;
    return std::none_of(layout.pieces.begin(), layout.pieces.end(), [&](const LevelPiece& p) {
        return p.kind == LevelPiece::Kind::Floor && point.x >= p.x[0] && point.x <= p.x[1] &&
               point.y >= p.z[0] && point.y <= p.z[1];
    });
}

std::vector<std::pair<glm::vec2, glm::vec2>> PitCells(const LevelLayout& layout) {
    const TrackOutline outline = OutlineOf(layout);
    // Sets keep the cuts sorted and drop duplicates, so no cell has zero width. Floor x edges are
    // clamped because a floor may be wider than the track; z needs no clamp, as the outline
    // already spans every floor.
    std::set<float> xs{outline.x[0], outline.x[1]}, zs{outline.z[0], outline.z[1]};
    for (const LevelPiece& p : layout.pieces) {
        if (p.kind != LevelPiece::Kind::Floor)
            continue;
        xs.insert({std::clamp(p.x[0], outline.x[0], outline.x[1]),
                   std::clamp(p.x[1], outline.x[0], outline.x[1])});
        zs.insert({p.z[0], p.z[1]});
    }
    std::vector<std::pair<glm::vec2, glm::vec2>> cells;
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
        for (auto z = zs.begin(); std::next(z) != zs.end(); ++z) {
            // No floor edge runs through a cell, so its centre speaks for all of it. Full-width
            // floors over z -70 to -40 and -30 to 0 leave one pit, -40 to -30, found at -35.
            if (IsPit(layout, {(*x + *std::next(x)) / 2, (*z + *std::next(z)) / 2}))
                cells.push_back({{*x, *std::next(x)}, {*z, *std::next(z)}});
        }
    }
    return cells;
}

bool HasPits(const LevelLayout& layout) {
    return !PitCells(layout).empty();
}

}  // namespace content
