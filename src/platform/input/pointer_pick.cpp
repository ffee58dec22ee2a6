#include "platform/input/pointer_pick.h"

namespace engine {

// Placeholder so this branch links: colliders and ray picking come with the physics branch,
// whose pointer_pick.cpp replaces this file. Until then nothing under the pointer is pickable.
GameObject* PickPointerTarget(glm::vec2 /*screenPoint*/) {
    return nullptr;
}

}  // namespace engine
