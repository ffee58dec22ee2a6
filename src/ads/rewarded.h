#pragma once

#include <functional>

#include "ads/ad_unit.h"
#include "platform/sdk/ads_rewarded_ad.h"

namespace game {

// The rewarded-video controller. The SDK's reward notification only raises a flag; the
// caller's action runs from the next Update, once per granted reward.
class Rewarded : public AdUnit<engine::RewardedAd> {
private:
    bool isRewarded = false;

public:
    std::function<void()> RewardHandle;
    bool Active = false;

    void LoadAd() override;
    bool isAdAvailable();
    void ShowAd(std::function<void()> _Reward);

    void AdLoaded();
    void AdFailedtoLoad(const engine::AdError& error);
    void AdClosed();
    void RewardedCompleted(const engine::AdReward& reward);

    void Update() override;

private:
    engine::AdEvent<const engine::AdError&>::Id failedHandler = 0;
};

}  // namespace game
