#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ads_ad.h"

namespace engine {

// A full-screen ad shown at a break in play.
class InterstitialAd final : public FullScreenAd {
public:
    // An ad of the running World's SDK.
    static std::shared_ptr<InterstitialAd> Create(std::string unitId);

    void LoadAd(const AdRequest& request) { StartLoad(request); }
    void Show() { StartShow(); }

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
