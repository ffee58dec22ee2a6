/*
 * Enters a collider into the current World's PhysicsWorld when enabled, takes it out when disabled
 * or destroyed, and finds its body by walking up the hierarchy.
 */
#include "platform/physics/collider.h"

#include "platform/object/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/world.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    const std::uint64_t tree = GameObject::anyStructureVersion();
    // The flag is separate because null is a valid cached answer.
    if (attachedKnown_ && attachedFor_ == tree)
        return attached_;
    attached_ = nullptr;
    for (const Transform* t = &transform(); t && !attached_; t = t->parent())
        attached_ = t->gameObject().GetComponent<Rigidbody>();
    attachedFor_ = tree;
    attachedKnown_ = true;
    return attached_;
}

void Collider::OnEnable() {
    World::Current().GetSubsystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (record_)
        World::Current().GetSubsystem<PhysicsWorld>().Remove(*this);
}

Collider::~Collider() {
    // Destruction can come when no World or PhysicsWorld exists, so neither is assumed here.
    World* world = World::CurrentOrNull();
    PhysicsWorld* physics = world ? world->FindSubsystem<PhysicsWorld>() : nullptr;
    if (record_ && physics)
        physics->Remove(*this);
}

}  // namespace engine
