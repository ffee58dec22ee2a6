#pragma once

#include "platform/physics/collider.h"

namespace engine {

// Under a non-uniform scale the sphere takes the largest axis.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderShape::Kind::Sphere) {}

    glm::vec3 center() const { return shape().center; }
    void SetCenter(glm::vec3 center) { EditShape().center = center; }
    float radius() const { return shape().radius; }
    void SetRadius(float radius) { EditShape().radius = radius; }
};

}  // namespace engine
