#pragma once

#include "game_base/engine_access.h"
#include "platform/ui/button.h"

namespace game {

// The base of the animated buttons: a click disables the button, clicks, plays the press and,
// when the press ends 0.2 s later (in game time), runs DoAction, which enables it again.
class ButtonAnimation : public Component {
public:
    Ref<Button> btn;

    void Awake() override;

    virtual void BtnClick();
    // Overrides call this first.
    virtual void DoAction();
};

}  // namespace game
