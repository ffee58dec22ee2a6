#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z). Height runs end to end, caps included; the radius
// scales with the larger of the two other axes.
class CapsuleCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace engine
