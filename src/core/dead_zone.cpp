/*
 * Takes out a racer that enters the trigger, after showing an emoji; objects without a Player
 * component pass through unnoticed.
 */
#include "core/dead_zone.h"

#include "core/ui_manager.h"
#include "racers/player.h"

namespace game {

void DeadZone::OnTriggerEnter(Collider& other) {
    Player* racer = other.gameObject().GetComponent<Player>();
    if (!racer)
        return;
    UIManager::Instance->ShowEmoji(Random::Range(0, 2) == 1 ? EmojiType::Sad : EmojiType::Devil);
    racer->Dead();
}

}  // namespace game
