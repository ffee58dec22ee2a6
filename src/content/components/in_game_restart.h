#pragma once

#include "platform/engine.h"

namespace content {

// The in-game panel's restart: live only while the race is on, so that it cannot throw away a
// race already decided (the player's racer in the finish, or any ending).
class InGameRestart : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;

    void Update() override;
    void Restart();
};

}  // namespace content
