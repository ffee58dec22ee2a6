/*
 * Pairs a one-call load of a rewarded interstitial with a show that takes its own reward handler.
 * A failed load passes the caller a null ad and the error.
 */
#include "platform/sdk/ads_rewarded_interstitial_ad.h"

#include <stdexcept>

#include "platform/sdk/ads_sdk.h"

namespace engine {

void RewardedInterstitialAd::Load(std::string unitId, const AdRequest& request,
                                  LoadCallback callback) {
    if (!callback)
        throw std::invalid_argument("RewardedInterstitialAd: a load needs a callback");
    AdsSdk& sdk = AdsSdk::Current();
    std::shared_ptr<RewardedInterstitialAd> ad(
        new RewardedInterstitialAd(sdk, AdFormat::RewardedInterstitial, std::move(unitId)));
    // The closure shares ownership of the ad, which keeps it alive until the network answers.
    sdk.Load(ad, request, [ad, callback = std::move(callback)](std::optional<AdError> error) {
        if (error) {
            callback(nullptr, std::move(error));
        } else {
            callback(ad, std::nullopt);
        }
    });
}

void RewardedInterstitialAd::Show(RewardCallback onReward) {
    if (onReward)
        OnUserEarnedReward.Add(std::move(onReward));
    StartShow();
}

}  // namespace engine
