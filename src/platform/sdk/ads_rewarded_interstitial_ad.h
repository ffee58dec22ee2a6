#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ads_ad.h"

namespace engine {

// A rewarded ad that plays at a break without the viewer opting in first. It is handed out
// only once loaded: Load answers with the ad or with an error.
class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    using RewardCallback = std::function<void(const AdReward&)>;

    // The callback runs on the game thread: the ad and no error, or no ad and the error.
    static void Load(std::string unitId, const AdRequest& request, LoadCallback callback);

    // `onReward` runs when the viewer earns the reward.
    void Show(RewardCallback onReward);

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
