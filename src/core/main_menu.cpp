/*
 * Fills the menu's level label each time the menu is enabled, and stores the player's edited name.
 */
#include "core/main_menu.h"

#include "core/game_manager.h"
#include "game_base/store_keys.h"

namespace game {

namespace {
std::string Trimmed(const std::string& text) {
    const char* space = " \t\n\r\f\v";
    size_t start = text.find_first_not_of(space);
    // Past this check a visible character exists, so the search from the end succeeds too.
    if (start == std::string::npos)
        return "";
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}
}  // namespace

void MainMenu::OnEnable() {
    SetLevel();
}

void MainMenu::SetLevel() {
    if (!GameManager::Instance) {
        // The menu can be enabled before the GameManager exists, so this tries again until it
        // does.
        Invoke(&MainMenu::SetLevel, 0.02);
        return;
    }
    txtLevel->SetText("Level " + std::to_string(Store::GetInt(keys::level, 1)));
}

void MainMenu::OnChangeName(InputField& input) {
    std::string name = Trimmed(input.text());
    // A blank entry only resets the field; the stored name stays.
    if (name.empty()) {
        input.SetText("Player1");
        return;
    }
    playerName = name;
    Store::SetString(keys::playerName, name);
}

}  // namespace game
