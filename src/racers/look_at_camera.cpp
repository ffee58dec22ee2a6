/*
 * Each update copies the main camera's rotation; without a camera nothing changes.
 */
#include "racers/look_at_camera.h"

#include "platform/render/camera.h"

namespace game {

void LookAtCamera::Update() {
    if (Camera* camera = Camera::main())
        transform().SetRotation(camera->transform().rotation());
}

}  // namespace game
