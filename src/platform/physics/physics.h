#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/physics_types.h"

// Physics queries and the layer matrix of the current World.
namespace engine::Physics {

// Both queries take where the ray or box starts (and the box's shape), then the direction, how
// far, the layers and whether triggers count, and give the nearest hit, if any.

// The nearest collider along the ray within maxDistance whose layer is in the mask. A ray that
// starts inside a collider does not hit it. A zero direction hits nothing.
std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  LayerMask layerMask,
                                  QueryTriggers triggers = QueryTriggers::Ignore);

// The nearest collider met by a box with these half extents and orientation swept from center
// along direction; colliders the box overlaps where it starts are not hit.
std::optional<RaycastHit> BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                  glm::vec3 direction, float maxDistance, LayerMask layerMask,
                                  QueryTriggers triggers = QueryTriggers::Ignore);

// Whether any collider whose layer is in the mask has bounds reaching into the box from `low` to
// `high`: a cheap first look, as no ray or sweep that stays inside the box can hit anything when
// it is false.
bool AnyBoundsWithin(glm::vec3 low, glm::vec3 high, LayerMask layerMask,
                     QueryTriggers triggers = QueryTriggers::Ignore);

// All pairs of layers collide until told otherwise; the matrix belongs to the World.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

}  // namespace engine::Physics
