#pragma once

#include "ads/ad_types.h"
#include "ads/ad_unit.h"
#include "platform/sdk/ads_banner_view.h"

namespace game {

// A banner controller. Its lines name its object, so the top banner and the rectangle banner
// read apart in the log.
class BannerAd : public AdUnit<engine::BannerView> {
private:
    AdSize BannerSize = AdSize::SmartBanner;
    AdPosition BannerPos = AdPosition::Top;
    bool AdHideCalled = false;

public:
    void LoadAd() override;
    void ShowAd(AdPosition position, AdSize size);
    void HideAd();

    void AdLoaded();
    void AdFailedtoLoad(const engine::AdError& error);

private:
    engine::AdEvent<>::Id loadedHandler = 0;
    engine::AdEvent<const engine::AdError&>::Id failedHandler = 0;
};

}  // namespace game
