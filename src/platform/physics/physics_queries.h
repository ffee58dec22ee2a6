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
std::optional<RaycastHit> CastBox(btCollisionWorld& world, glm::vec3 center, glm::vec3 halfExtents,
                                  glm::quat orientation, glm::vec3 direction, float maxDistance,
                                  Physics::LayerMask layerMask, QueryTriggers triggers);

}  // namespace engine::detail
