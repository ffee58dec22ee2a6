/*
 * Creates interstitials on the current World's SDK; make_shared could not reach the non-public
 * constructor.
 */
#include "platform/sdk/ads_interstitial_ad.h"

#include "platform/sdk/ads_sdk.h"

namespace engine {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId) {
    return std::shared_ptr<InterstitialAd>(
        new InterstitialAd(AdsSdk::Current(), AdFormat::Interstitial, std::move(unitId)));
}

}  // namespace engine
