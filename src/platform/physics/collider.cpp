/*
 * Adds a collider to the PhysicsWorld when it is enabled and removes it when it is disabled or
 * destroyed, with record_ guarding both removals.
 */
#include "platform/physics/collider.h"

#include "platform/object/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/world.h"

namespace engine {

// The search starts at the collider's own object and the nearest body wins, even on an inactive
// object, which GetComponentInParent would skip.
Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody>())
            return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    World::Current().GetSubsystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (record_)
        World::Current().GetSubsystem<PhysicsWorld>().Remove(*this);
}

Collider::~Collider() {
    // The World or its physics may already be gone at this point, so both lookups allow null.
    World* world = World::CurrentOrNull();
    PhysicsWorld* physics = world ? world->FindSubsystem<PhysicsWorld>() : nullptr;
    if (record_ && physics)
        physics->Remove(*this);
}

}  // namespace engine
