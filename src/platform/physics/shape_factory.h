#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/physics/collider.h"

class btBoxShape;
class btCollisionShape;

namespace engine::detail {

// Bullet shapes sized by the object's lossy scale. `owner` names the object in error messages.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, glm::vec3 lossyScale,
                                             const std::string& owner);

// A box whose collision margin fits inside it, however thin it is.
std::unique_ptr<btBoxShape> BuildBox(glm::vec3 halfExtents);

}  // namespace engine::detail
