#pragma once

#include "platform/engine.h"

namespace game {

// Test buttons for trying the ad manager out: one parameterless call per facade operation.
class SampleScript : public engine::Component {
public:
    void initialize();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowRewardedInter();
    void ShowSmartBanner();
    void ShowRectBanner();
    void HideRectBanner();
    void HideBanner();
    void ShowAppOpen();
};

}  // namespace game
