#include "content/components/lose_message.h"

#include "core/game_manager.h"
#include "racers/player.h"

namespace content {

void LoseMessage::OnEnable() {
    // The panel opens before the level is torn down, so the racer can still tell.
    auto& manager = game::GameManager::Instance;
    bool fell = manager && manager->player && manager->player->fell;
    label->SetText(fell ? "You fell off the track.\nGive it another spin!"
                        : "A racer beat you to the finish.\nGive it another spin!");
}

}  // namespace content
