#pragma once

#include <string>

#include "core/engine_access.h"
#include "core/singleton.h"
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
