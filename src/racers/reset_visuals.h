#pragma once

#include "game_base/engine_access.h"

namespace game {

// Keeps the ready marker lying flat whatever the racer's turn and lean.
class ResetVisuals : public Component {
public:
    Ref<GameObject> canMovImage;

    void FixedUpdate() override;
};

}  // namespace game
