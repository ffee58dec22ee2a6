#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"
#include "platform/runtime/world.h"

namespace engine::Physics {

namespace {
PhysicsWorld& P() {
    return World::Current().GetSubsystem<PhysicsWorld>();
}
}  // namespace

bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask,
             RaycastHit& hit, QueryTriggers triggers) {
    return P().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool BoxCast(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction, glm::quat orientation,
             RaycastHit& hit, float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
    return P().BoxCast(center, halfExtents, direction, orientation, hit, maxDistance, layerMask,
                       triggers);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    P().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    return P().GetIgnoreLayerCollision(a, b);
}

}  // namespace engine::Physics
