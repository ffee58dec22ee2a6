#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/object/component.h"

namespace engine {

namespace detail {
struct BodyRecord;
class PhysicsScene;
}  // namespace detail

// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) |
                                             static_cast<std::uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) &
                                             static_cast<std::uint8_t>(b));
}

// 1 on each axis that is free, 0 on each frozen one.
glm::vec3 FreeLinearAxes(RigidbodyConstraints constraints);
glm::vec3 FreeAngularAxes(RigidbodyConstraints constraints);

// A simulated body. Its colliders are those on its object and on descendants that have no nearer
// Rigidbody; with none it still falls and carries its velocity. Its centre of mass is the centre
// of its collider when it has exactly one, else its object's origin; velocity() is the velocity of
// that point. A disabled or inactive Rigidbody leaves the world together with its colliders.
class Rigidbody final : public Component {
public:
    // Values below the smallest mass are raised to it.
    float mass = 1.0f;
    // Our own drag, not Bullet's damping: after each fixed step of length dt the velocity is
    // multiplied by 1 / (1 + drag * dt). Drag 2 halves the speed in about 0.35 s at any step
    // length. Negative values count as 0.
    float drag = 0.0f;
    // The same formula on the angular velocity.
    float angularDrag = 0.05f;
    bool useGravity = true;

    static constexpr float kMinimumMass = 1e-4f;

    // A kinematic body follows its Transform; moved by code, it sweeps and pushes dynamic bodies.
    void SetIsKinematic(bool on) { kinematic_ = on; }

    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Both take effect at once; frozen axes read zero. Angular velocity is in radians per second.
    glm::vec3 velocity() const { return velocity_; }
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(glm::vec3 angularVelocity);

    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsScene;

    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    bool kinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    detail::BodyRecord* record_ = nullptr;
};

}  // namespace engine
