#pragma once

#include "game_base/engine_access.h"

namespace game {

// On the tap-to-play panel: sets the level up when created; its button starts the race.
class GamePlayCounter : public Component {
public:
    Ref<GameObject> tapToPlayButton;

    void Start() override;
    void EnablePlayButton(bool val);
    void TapToPlay();
};

}  // namespace game
