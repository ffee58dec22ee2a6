#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// The object whose collider is nearest under the screen point (pixels, origin bottom left), on
// any layer and triggers included, seen through the main camera; null when none.
GameObject* PickPointerTarget(glm::vec2 screenPoint);

}  // namespace engine
