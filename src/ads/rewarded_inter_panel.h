#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine.h"

namespace engine {
class Text;
}

namespace game {

// The panel that counts five real seconds down before a rewarded interstitial, with a button
// to decline. The ad manager fills it in and activates its object; activation starts the count,
// which the time scale does not stop.
class RewardedInterPanel : public engine::Component {
public:
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Text> RewardMsg;

private:
    std::int32_t i = 5;

public:
    std::function<void()> Reward;
    bool NothankAd = true;

    void OnEnable() override;

    engine::Routine StartTimer();
    // The decline button.
    void Nothanks();

private:
    engine::RoutineHandle timer;
};

}  // namespace game
