#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics_types.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;

namespace detail {
class PhysicsScene;
}

// The physics of one World, created on first use. Each fixed step, after every FixedUpdate:
// bring Bullet up to date with what code moved or changed, step exactly once, apply drag, write
// the poses of dynamic bodies back to their Transforms, then deliver trigger and contact messages.
class PhysicsWorld final : public Subsystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // Colliders and Rigidbodies call these while they become active and enabled, and stop being.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void IgnoreLayerCollision(int a, int b, bool ignore) { layers_.Ignore(a, b, ignore); }
    bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignored(a, b); }

    // Queries see the current poses: transforms moved by code since the last step count.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      Physics::LayerMask layerMask, QueryTriggers triggers);
    std::optional<RaycastHit> BoxCast(glm::vec3 center, glm::vec3 halfExtents,
                                      glm::quat orientation, glm::vec3 direction, float maxDistance,
                                      Physics::LayerMask layerMask, QueryTriggers triggers);
    bool AnyBoundsWithin(glm::vec3 low, glm::vec3 high, Physics::LayerMask layerMask,
                         QueryTriggers triggers);

    void OnFixedStep(double step) override;
    void OnObjectDestroying(GameObject& object) override;

private:
    LayerMatrix layers_;
    std::unique_ptr<detail::PhysicsScene> scene_;
    detail::ContactTracker tracker_;
    std::vector<detail::ContactSample> samples_;
};

}  // namespace engine
