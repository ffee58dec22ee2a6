/*
 * Keeps a body's velocities consistent with its frozen axes and ties its presence in the physics
 * world to being enabled. Every setter multiplies by a mask of ones and zeros, so a frozen axis
 * never stores a speed. record_ tells whether there is anything to take out again.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_world.h"
#include "platform/runtime/world.h"

namespace engine {

namespace {
glm::vec3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    auto free = [&](RigidbodyConstraints axis) {
        // With FreezePositionY set, the linear mask is (1, 0, 1), and a velocity of (3, 2, 1) is
        // stored as (3, 0, 1).
        return (constraints & axis) == RigidbodyConstraints::None ? 1.0f : 0.0f;
    };
    return {free(x), free(y), free(z)};
}
}  // namespace

glm::vec3 FreeLinearAxes(RigidbodyConstraints c) {
    return FreeAxes(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                    RigidbodyConstraints::FreezePositionZ);
}

glm::vec3 FreeAngularAxes(RigidbodyConstraints c) {
    return FreeAxes(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                    RigidbodyConstraints::FreezeRotationZ);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    // Speed lost to a freeze is gone for good: lifting the constraint later leaves that axis at
    // zero.
    velocity_ *= FreeLinearAxes(constraints_);
    angularVelocity_ *= FreeAngularAxes(constraints_);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    velocity_ = velocity * FreeLinearAxes(constraints_);
}

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
    angularVelocity_ = angularVelocity * FreeAngularAxes(constraints_);
}

void Rigidbody::OnEnable() {
    World::Current().GetSubsystem<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (record_)
        World::Current().GetSubsystem<PhysicsWorld>().Remove(*this);
}

Rigidbody::~Rigidbody() {
    // Unlike OnDisable, this accepts a missing world or physics subsystem, since a body may be
    // destroyed after either is gone.
    World* world = World::CurrentOrNull();
    PhysicsWorld* physics = world ? world->FindSubsystem<PhysicsWorld>() : nullptr;
    if (record_ && physics)
        physics->Remove(*this);
}

}  // namespace engine
