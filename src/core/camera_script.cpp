/*
 * Keeps the play camera on the player after each frame's updates, and leaves it where it is while
 * no player is set.
 */
#include "core/camera_script.h"

#include <algorithm>

#include "game_base/store_keys.h"

namespace game {

void CameraScript::Start() {
    if (Store::GetInt(keys::level, 0) > 2)
        transform().SetPosition({0.1f, 7.8f, -74.6f});
}

void CameraScript::LateUpdate() {
    if (!player)
        return;
    vec3 p = player->transform().position();
    // A racer at x = 4 leaves the camera at x = 2.5.
    transform().SetPosition({std::clamp(p.x, -2.5f, 2.5f), p.y + offset.y, p.z + offset.z});
}

void CameraScript::SetPlayerTransform(Ref<GameObject> target) {
    player = std::move(target);
}

}  // namespace game
