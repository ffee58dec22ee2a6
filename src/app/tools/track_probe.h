#pragma once

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "app/tools/slide_model.h"

namespace tools {

inline constexpr float kNothing = std::numeric_limits<float>::infinity();

// What lies ahead of the chair along one direction, in units from its centre.
struct PathView {
    float clear = kNothing;    // before it would touch a trap, an obstacle or a wall
    float barrier = kNothing;  // before it meets a low barrier
    float floor = kNothing;    // before it would leave the floor: a pit or a gap
};

// The autopilot's eyes: probes like the bots', a box swept along the way against traps and walls
// and another against the low barriers, and the floor's pieces as the track shows them, looked
// at once, to follow the way along the chair's width for pits and gaps.
class TrackProbe {
public:
    // Looks at the floor of the level in play. `margin`: how much wider than the chair the swept
    // box is; `spread`: how much wider (per unit along) the way must stay on the floor, for a
    // launch that goes a little off its aim.
    TrackProbe(float margin, float spread);

    PathView Look(glm::vec3 from, glm::vec3 direction, float reach) const;
    // How far along the way the floor holds the chair: the floor part of Look alone.
    float FloorReach(glm::vec3 from, glm::vec3 direction, float reach) const;
    // Whether the ground under this spot (x, z) is floor.
    bool FloorAt(float x, float z) const;
    // The floor pads of the level: boosts, slicks and belts.
    const std::vector<PadArea>& pads() const { return pads_; }

private:
    struct Area {
        float minX, maxX, minZ, maxZ;
    };
    // Whether a chair drifting from `from` to `to` (both x, z) meets a wall on the way: past a
    // wall there is no falling.
    bool WallBetween(glm::vec2 from, glm::vec2 to) const;

    float margin_;
    float spread_;
    // Which probes this level needs at all.
    bool hasBarriers_ = false;
    bool hasMovingTraps_ = false;
    std::vector<Area> floor_;
    std::vector<Area> walls_;
    std::vector<PadArea> pads_;
};

}  // namespace tools
