#include "platform/input/pointer_pick.h"

#include "platform/object/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace engine {

GameObject* PickPointerTarget(glm::vec2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    Ray ray = camera->ScreenPointToRay(screenPoint);
    // The ray leaves from the near plane; stop where it crosses the far one.
    float along = glm::dot(ray.direction, camera->transform().forward());
    if (along <= 0.0f)
        return nullptr;
    float reach = (camera->farClipPlane - camera->nearClipPlane) / along;
    auto hit = Physics::Raycast(ray.origin, ray.direction, reach, Physics::kAllLayers,
                                QueryTriggers::Collide);
    return hit ? hit->gameObject : nullptr;
}

}  // namespace engine
