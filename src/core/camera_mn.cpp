/*
 * Passes each call straight on to the referenced follow camera, so virtualCamera has to be set
 * before any of them runs.
 */
#include "core/camera_mn.h"

namespace game {

void CameraMN::SetActiveCamera(bool active) {
    virtualCamera->gameObject().SetActive(active);
}

void CameraMN::SetFollow(Ref<Transform> target) {
    virtualCamera->follow = std::move(target);
}

void CameraMN::SetLookAt(Ref<Transform> target) {
    virtualCamera->lookAt = std::move(target);
}

}  // namespace game
