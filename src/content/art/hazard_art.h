#pragma once

#include <glm/glm.hpp>

#include "platform/render/mesh.h"

namespace content {

// The look of the hazards, each in its own colours and shape so it reads at a glance on a phone.
// Meshes stand on their object's origin: pads lie just above the floor's top at y = 0; bumpers
// and arms are centred on half their height, as their colliders are.
namespace HazardArt {

inline constexpr float kBumperHeight = 1.0f;

// A squat lime post with a white rubber ring and a dark skirt, like a pinball bumper.
engine::Mesh Bumper(float radius);
// A navy strip with bright cyan chevrons pointing up the track.
engine::Mesh Boost(glm::vec2 size);
// A dark, glossy puddle with streaks of colour in it, like oil.
engine::Mesh Slick(glm::vec2 size);
// A dark belt between two steel rollers at its ends along x.
engine::Mesh ConveyorBelt(glm::vec2 size);
// The belt's yellow chevrons, pointing the way it drifts; they slide along as the belt runs, by
// up to one `kChevronSpacing`, so the row stops that much short of the belt's downstream end.
engine::Mesh ConveyorChevrons(glm::vec2 size, float drift);
inline constexpr float kChevronSpacing = 1.0f;
// A teal bar running from its pivot along +z, a dark hub at the pivot and a cap at its tip.
engine::Mesh Arm(float length, float height, float width);

}  // namespace HazardArt

}  // namespace content
