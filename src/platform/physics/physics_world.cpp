/*
 * Puts one physics scene behind two paths, queries and the fixed step, and both sync Bullet with
 * the components before using it. Queries take the light sync and cast into the collision world.
 * The fixed step takes the full sync, and its touches go through a sample buffer to the tracker.
 */
#include "platform/physics/physics_world.h"

#include "platform/object/game_object.h"
#include "platform/physics/physics_queries.h"
#include "platform/physics/physics_scene.h"

namespace engine {

// The scene keeps a reference to layers_, so layers_ must stay declared before scene_: constructed
// first, destroyed after it.
PhysicsWorld::PhysicsWorld(World&)
    : Subsystem(SubsystemSlot::kPhysics), scene_(std::make_unique<detail::PhysicsScene>(layers_)) {}

// Defaulted here because unique_ptr needs the complete PhysicsScene to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    scene_->Add(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
    scene_->Remove(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    scene_->Add(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    scene_->Remove(body);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, Physics::LayerMask layerMask,
                                                QueryTriggers triggers) {
    // This depth skips component fields, so a changed shape or isTrigger may not show in queries
    // until the next fixed step.
    scene_->Sync(detail::PhysicsScene::SyncDepth::Poses);
    return detail::CastRay(scene_->collisionWorld(), origin, direction, maxDistance, layerMask,
                           triggers);
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(glm::vec3 center, glm::vec3 halfExtents,
                                                glm::quat orientation, glm::vec3 direction,
                                                float maxDistance, Physics::LayerMask layerMask,
                                                QueryTriggers triggers) {
    scene_->Sync(detail::PhysicsScene::SyncDepth::Poses);
    return detail::CastBox(scene_->collisionWorld(), center, halfExtents, orientation, direction,
                           maxDistance, layerMask, triggers);
}

bool PhysicsWorld::AnyBoundsWithin(glm::vec3 low, glm::vec3 high, Physics::LayerMask layerMask,
                                   QueryTriggers triggers) {
    scene_->Sync(detail::PhysicsScene::SyncDepth::Poses);
    return detail::AnyBoundsWithin(scene_->collisionWorld(), low, high, layerMask, triggers);
}

void PhysicsWorld::OnFixedStep(double step) {
    // No transform may move between this and Step, which ends by marking every move so far as
    // synced; later syncs could miss it.
    scene_->Sync(detail::PhysicsScene::SyncDepth::Full);
    scene_->Step(static_cast<float>(step));
    scene_->CollectTouches(samples_);
    // Delivered last, so handlers see the poses and velocities this step wrote back.
    tracker_.Deliver(samples_);
}

// Before the components' own OnDisable, so nothing torn down later still sees these in a query.
void PhysicsWorld::OnObjectDestroying(GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            scene_->Remove(*collider);
        } else if (auto* body = dynamic_cast<Rigidbody*>(component.get())) {
            scene_->Remove(*body);
        }
    }
}

}  // namespace engine
