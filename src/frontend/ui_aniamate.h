#pragma once

#include "game_base/engine_access.h"
#include "platform/tween/ease.h"

namespace game {

// Moves and scales an object in each time it is enabled, as set up on it.
class UIAniamate : public Component {
public:
    bool isMove = false;
    float moveTime = 0.0f;
    float moveFromX = 0.0f;
    float moveToX = 0.0f;
    float moveFromY = 0.0f;
    float moveToY = 0.0f;
    float moveDelay = 0.0f;
    Ease moveEase = Ease::Linear;
    bool isScale = false;
    float scaleTime = 0.0f;
    float scaleFrom = 0.0f;
    float scaleTo = 0.0f;
    float scaleDelay = 0.0f;
    Ease scaleEase = Ease::Linear;

    void OnEnable() override;

private:
    void DoMove();
    void DoScale();
};

}  // namespace game
