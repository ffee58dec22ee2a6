#pragma once

#include "frontend/button_animation.h"

namespace game {

// The ad-removal button: it animates, clicks and enables itself again, and does nothing more.
class NoAds : public ButtonAnimation {
public:
    void DoAction() override;
};

}  // namespace game
