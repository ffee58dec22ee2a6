#include "platform/input/pointer_pick.h"

namespace engine {

// Stand-in so this branch links on its own: no collider is ever under the pointer. The physics
// branch replaces this file with the real pick through the main camera.
GameObject* PickPointerTarget(glm::vec2 /*screenPoint*/) {
    return nullptr;
}

}  // namespace engine
