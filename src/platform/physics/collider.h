#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/object/component.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderRecord;
class PhysicsScene;
}  // namespace detail

// A collider's geometry in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full extents
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
};

// Base of the shapes. A collider belongs to the nearest Rigidbody on its own object or an ancestor;
// without one it is static. It scales with its object's lossy scale. A disabled collider, or one
// on an inactive object, is out of the world: no contacts, no events, no query hits.
//
// The solid colliders of one body collide as one, on the layer of the body's object; triggers and
// static colliders use their own object's layer, and queries test each collider's own layer.
// Friction and bounciness of a contact are the averages of the two colliders' values. Changes to
// the fields and to the shape take effect at the next physics step.
class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;

    // The nearest Rigidbody on this object or an ancestor, or null.
    Rigidbody* attachedRigidbody() const;

    const ColliderShape& shape() const { return shape_; }

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(ColliderShape::Kind kind) { shape_.kind = kind; }
    // The shape's setters go through here, so the physics world notices without comparing.
    ColliderShape& EditShape() {
        ++shapeVersion_;
        return shape_;
    }

private:
    friend class detail::PhysicsScene;

    ColliderShape shape_;
    std::uint32_t shapeVersion_ = 0;
    // attachedRigidbody's last answer, asked again on every move, and the tree it held for.
    mutable Rigidbody* attached_ = nullptr;
    mutable std::uint64_t attachedFor_ = 0;
    mutable bool attachedKnown_ = false;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
