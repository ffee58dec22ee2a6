#pragma once

#include "game_base/engine_access.h"

namespace game {

// The base of the pop-ups: closing shrinks the pop-up, then hides or destroys it.
class IPopUp : public Component {
public:
    void Close();
    void Destroy();

private:
    void ShrinkThen(std::function<void(GameObject&)> done);
};

}  // namespace game
