#pragma once

#include "game_base/engine_access.h"
#include "platform/physics/collider.h"

namespace game {

// A kill volume: a racer that falls in is out (a bot) or loses the level (the player).
class DeadZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
