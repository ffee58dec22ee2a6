#pragma once

#include "game_base/engine_access.h"

namespace game {

// A trap that can be switched on and off; traps that act are layout content.
class BaseTrap : public Component {
public:
    bool IsActive() const { return isActive; }
    virtual void Active() { isActive = true; }
    virtual void Disable() { isActive = false; }

private:
    bool isActive = false;
};

}  // namespace game
