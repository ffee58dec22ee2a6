#pragma once

#include <string>

#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace game {

// The menu's level label and the player's name field.
class MainMenu : public Singleton<MainMenu> {
public:
    Ref<Text> txtLevel;
    std::string playerName = "Player1";

    void OnEnable() override;
    void SetLevel();
    void OnChangeName(InputField& input);
};

}  // namespace game
