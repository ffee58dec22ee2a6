/*
 * Presents the base collider's shape as a box, reading centre and size through shape() and writing
 * them through EditShape().
 */
#pragma once

#include "platform/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderShape::Kind::Box) {}

    glm::vec3 center() const { return shape().center; }
    void SetCenter(glm::vec3 center) { EditShape().center = center; }
    glm::vec3 size() const { return shape().size; }
    void SetSize(glm::vec3 size) { EditShape().size = size; }
};

}  // namespace engine
