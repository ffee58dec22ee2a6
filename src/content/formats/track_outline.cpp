#include "content/formats/track_outline.h"

#include <algorithm>

namespace content {

bool TrackOutline::Contains(glm::vec2 point) const {
    return point.x >= x[0] && point.x <= x[1] && point.y >= z[0] && point.y <= z[1];
}

TrackOutline OutlineOf(const LevelLayout& layout) {
    // The finish and the back wall at z = 0 belong to every track, whatever its floor.
    TrackOutline outline{{-track::kHalfWidth, track::kHalfWidth},
                         {track::kBackWallZ, track::kBackWallZ}};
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

}  // namespace content
