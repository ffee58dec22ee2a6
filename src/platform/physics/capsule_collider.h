#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z). Height runs end to end, caps included; the radius
// scales with the larger of the two other axes.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ColliderShape::Kind::Capsule) {}

    glm::vec3 center() const { return shape().center; }
    void SetCenter(glm::vec3 center) { EditShape().center = center; }
    float radius() const { return shape().radius; }
    void SetRadius(float radius) { EditShape().radius = radius; }
    float height() const { return shape().height; }
    void SetHeight(float height) { EditShape().height = height; }
    int direction() const { return shape().direction; }
    void SetDirection(int direction) { EditShape().direction = direction; }
};

}  // namespace engine
