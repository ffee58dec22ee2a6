/*
 * Copies the player's position and the fog colour over in LateUpdate, and leaves things as they
 * were when there is no manager, player or camera to work with.
 */
#include "content/components/follow_player.h"

#include "core/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "racers/player.h"

namespace content {

void FollowPlayer::LateUpdate() {
    auto& manager = game::GameManager::Instance;
    if (manager && manager->player)
        transform().SetPosition(manager->player->transform().position());
}

void SkyMatchesFog::LateUpdate() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->backgroundColor = engine::RenderSettings::fogColor();
}

}  // namespace content
