#pragma once

#include "game_base/engine_access.h"

namespace game {

// Keeps its object turning about the vertical, 10° every 0.1 s of game time.
class test : public Component {
public:
    void Start() override;

private:
    Routine Irotate();
};

}  // namespace game
