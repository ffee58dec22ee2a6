#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/formats/level_file.h"

namespace content {

// The ground a track covers: the track's width, along the whole length of its floor. Within it
// a racer stands on floor or drops into a pit; beyond it the track's walls stand.
struct TrackOutline {
    glm::vec2 x{0};  // from, to
    glm::vec2 z{0};

    bool Contains(glm::vec2 point) const;
};

TrackOutline OutlineOf(const LevelLayout& layout);

// Whether a wall reaches past the outline, so that it is what keeps racers on the track.
bool StandsAtTheEdge(const LevelPiece& wall, const TrackOutline& outline);

// Whether a racer dropping below the floor's top at this point (x, z) falls into a pit: within
// the outline, with no floor under it.
bool IsPit(const LevelLayout& layout, glm::vec2 point);

// The stretches of the track within its outline that have no floor, as x and z ranges: the
// outline cut along every floor edge into cells, the cells with no floor.
std::vector<std::pair<glm::vec2, glm::vec2>> PitCells(const LevelLayout& layout);
bool HasPits(const LevelLayout& layout);

}  // namespace content
