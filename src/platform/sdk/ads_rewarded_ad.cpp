/*
 * Creates rewarded ads tied to the current World's SDK; creating one requests no load.
 */
#include "platform/sdk/ads_rewarded_ad.h"

#include "platform/sdk/ads_sdk.h"

namespace engine {

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unitId) {
    return std::shared_ptr<RewardedAd>(
        new RewardedAd(AdsSdk::Current(), AdFormat::Rewarded, std::move(unitId)));
}

}  // namespace engine
