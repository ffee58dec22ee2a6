/*
 * Declares a controller that takes a reward action with each show and requests a new ad after each
 * close.
 */
#pragma once

#include <functional>

#include "ads/rewarding_ad_unit.h"
#include "platform/sdk/ads_rewarded_ad.h"

namespace game {

// The rewarded-video controller, preloaded once the ads start.
class Rewarded : public RewardingAdUnit<engine::RewardedAd> {
public:
    bool Active = false;

    void LoadAd() override;
    bool isAdAvailable();
    void ShowAd(std::function<void()> reward);

    void AdLoaded();
    void AdFailedtoLoad(const engine::AdError& error);
    void AdClosed();

private:
    // Belongs to the current AdView; LoadAd uses it to detach the failure handler before replacing
    // that ad.
    engine::AdEvent<const engine::AdError&>::Id failedHandler = 0;
};

}  // namespace game
