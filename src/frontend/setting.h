#pragma once

#include "frontend/i_pop_up.h"
#include "platform/ui/toggle.h"

namespace game {

// The settings pop-up: one toggle for sound, one for vibration, showing the live state each time
// it opens.
class Setting : public IPopUp {
public:
    Ref<Toggle> tgSound;
    Ref<Toggle> tgVibrate;

    void OnEnable() override;
    void OnChangeVolume();
    void OnChangeVibrate();
};

}  // namespace game
