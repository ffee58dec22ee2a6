#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/ad_unit.h"
#include "platform/sdk/ads_rewarded_interstitial_ad.h"

namespace game {

// The rewarded-interstitial controller: loaded on first demand, never preloaded. Like the
// rewarded video it hands the reward to the caller from the next Update.
class RewardedInterstitial : public AdUnit<engine::RewardedInterstitialAd> {
private:
    bool isRewarded = false;

public:
    std::function<void()> RewardHandle;

    void LoadAd() override;
    bool IsAdAvailable();
    void ShowAd(std::function<void()> _Reward);

    void adLoadCallback(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                        std::optional<engine::AdError> error);
    void RewardedCompleted(const engine::AdReward& reward);

    void Update() override;
};

}  // namespace game
