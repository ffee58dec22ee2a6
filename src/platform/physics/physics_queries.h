#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/physics_types.h"

class btCollisionWorld;

namespace engine::detail {

// The nearest hit that passes the mask and the trigger rule, if any. Shapes that contain the
// start of the ray or box are not hit.
std::optional<RaycastHit> CastRay(btCollisionWorld& world, glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance, Physics::LayerMask layerMask,
                                  QueryTriggers triggers);
// Whether a collider that may pass the mask and the trigger rule has broadphase bounds
// overlapping the box: every shape lies within its bounds, so a query inside the box hits
// nothing when none does.
bool AnyBoundsWithin(btCollisionWorld& world, glm::vec3 low, glm::vec3 high,
                     Physics::LayerMask layerMask, QueryTriggers triggers);
std::optional<RaycastHit> CastBox(btCollisionWorld& world, glm::vec3 center, glm::vec3 halfExtents,
                                  glm::quat orientation, glm::vec3 direction, float maxDistance,
                                  Physics::LayerMask layerMask, QueryTriggers triggers);

}  // namespace engine::detail
