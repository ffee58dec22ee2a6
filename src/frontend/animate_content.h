#pragma once

#include <functional>

#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/tween/ease.h"

namespace game {

// Scales a panel's content in from nothing each time it is shown; Close scales it away.
class AnimateContent : public Singleton<AnimateContent> {
public:
    Ease ease = kDefaultEase;
    float openTime = 0.5f;
    float closeTime = 0.2f;

    void OnEnable() override;

    void Close(std::function<void()> action);

private:
    void Open();
};

}  // namespace game
