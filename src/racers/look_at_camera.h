#pragma once

#include "game_base/engine_access.h"

namespace game {

// Keeps a label or image turned the same way as the main camera.
class LookAtCamera : public Component {
public:
    void Update() override;
};

}  // namespace game
