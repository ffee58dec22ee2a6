#pragma once

#include <functional>

#include "ads/ad_unit.h"
#include "platform/sdk/ads_types.h"

namespace game {

// A controller whose ad grants a reward. The SDK's reward notification only raises a flag; the
// caller's action runs from the next Update, once per granted reward, so it runs on the frame
// and never inside the notification.
template <class AdT>
class RewardingAdUnit : public AdUnit<AdT> {
protected:
    bool isRewarded = false;

public:
    std::function<void()> RewardHandle;

    void RewardedCompleted(const engine::AdReward& /*reward*/) { isRewarded = true; }

    void Update() override {
        if (!isRewarded)
            return;
        isRewarded = false;
        if (RewardHandle)
            RewardHandle();
    }
};

}  // namespace game
