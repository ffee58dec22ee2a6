#include "content/components/in_game_restart.h"

#include "core/game_manager.h"
#include "core/ui_manager.h"

namespace content {

namespace {
bool Racing() {
    return game::GameManager::Instance && game::GameManager::Instance->IsRacing();
}
}  // namespace

void InGameRestart::Update() {
    button->SetActive(Racing());
}

void InGameRestart::Restart() {
    // A tap in the very frame the race was decided comes before Update hides the button.
    if (Racing())
        game::UIManager::Instance->Restart();
}

}  // namespace content
