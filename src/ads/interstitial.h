#pragma once

#include "ads/ad_unit.h"
#include "platform/sdk/ads_interstitial_ad.h"

namespace game {

// The interstitial controller: one full-screen ad, preloaded at start-up when Active, shown at
// breaks in play, and replaced by a fresh load each time it closes.
class Interstitial : public AdUnit<engine::InterstitialAd> {
public:
    bool Active = false;

    void LoadAd() override;
    bool isAdAvailable();
    void ShowAd();

    void AdLoaded();
    void AdFailedtoLoad(const engine::AdError& error);
    void AdClosed();

private:
    engine::AdEvent<const engine::AdError&>::Id failedHandler = 0;
};

}  // namespace game
