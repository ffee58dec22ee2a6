/*
 * Declares a controller whose ad arrives through a callback as a shared pointer, so a non-null
 * AdView means there is one to show.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/rewarding_ad_unit.h"
#include "platform/sdk/ads_rewarded_interstitial_ad.h"

namespace game {

// The rewarded-interstitial controller: loaded on first demand, never preloaded.
class RewardedInterstitial : public RewardingAdUnit<engine::RewardedInterstitialAd> {
public:
    void LoadAd() override;
    // Not a pure query: with no ad held and no load pending, it starts one.
    bool IsAdAvailable();
    void ShowAd(std::function<void()> reward);

    void adLoadCallback(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                        const std::optional<engine::AdError>& error);
};

}  // namespace game
