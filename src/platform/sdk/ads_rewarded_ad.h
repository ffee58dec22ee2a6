#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ads_ad.h"

namespace engine {

// A full-screen video the viewer chooses to watch for a reward (OnUserEarnedReward).
class RewardedAd final : public FullScreenAd {
public:
    // An ad of the running World's SDK.
    static std::shared_ptr<RewardedAd> Create(std::string unitId);

    void LoadAd(const AdRequest& request) { StartLoad(request); }
    void Show() { StartShow(); }

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
