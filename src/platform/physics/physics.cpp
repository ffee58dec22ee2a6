/*
 * Forwards each query and layer setting to the PhysicsWorld of the current World. No state is kept
 * here, so results and ignored layer pairs belong to whichever World is current at the call.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/runtime/world.h"

namespace engine::Physics {

namespace {
// Looked up on each call; a reference kept in a static would still point at the earlier World's
// subsystem after a change of World.
PhysicsWorld& P() {
    return World::Current().GetSubsystem<PhysicsWorld>();
}
}  // namespace

std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  LayerMask layerMask, QueryTriggers triggers) {
    return P().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                  glm::vec3 direction, float maxDistance, LayerMask layerMask,
                                  QueryTriggers triggers) {
    return P().BoxCast(center, halfExtents, orientation, direction, maxDistance, layerMask,
                       triggers);
}

bool AnyBoundsWithin(glm::vec3 low, glm::vec3 high, LayerMask layerMask, QueryTriggers triggers) {
    return P().AnyBoundsWithin(low, high, layerMask, triggers);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    P().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    return P().GetIgnoreLayerCollision(a, b);
}

}  // namespace engine::Physics
