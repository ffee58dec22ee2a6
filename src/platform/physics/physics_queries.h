#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/physics_types.h"

class btCollisionWorld;

namespace engine::detail {

// The nearest hit that passes the mask and the trigger rule, or false. Shapes that contain the
// start of the ray or box are not hit.
bool CastRay(btCollisionWorld& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
             Physics::LayerMask layerMask, QueryTriggers triggers, RaycastHit& hit);
bool CastBox(btCollisionWorld& world, glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
             glm::quat orientation, float maxDistance, Physics::LayerMask layerMask,
             QueryTriggers triggers, RaycastHit& hit);

}  // namespace engine::detail
