#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "platform/engine.h"
#include "platform/sdk/ads_types.h"

namespace engine {
class Text;
}

namespace game {

class AppOpen;
class BannerAd;
class Interstitial;
class Rewarded;
class RewardedInterPanel;
class RewardedInterstitial;

// The game's one road to the advertising SDK: initialises it, preloads the active units and
// forwards every show, hide and availability query to the unit controllers. Most operations
// are gated: they work only once start-up has finished (InitSucceded) and while the stored
// "RemoveAds" is not 1. Created in the consent scene; survives every later load.
class AdsManagerWrapper : public engine::Component {
public:
    static engine::ProcessStatic<engine::Ref<AdsManagerWrapper>> Instance;

    engine::Ref<Interstitial> _inter;
    engine::Ref<Rewarded> _rewarded;
    engine::Ref<BannerAd> _banner;
    engine::Ref<BannerAd> _rectBanner;
    engine::Ref<AppOpen> _appOpen;
    engine::Ref<Interstitial> _cp;  // a second interstitial unit; nothing loads or shows it
    engine::Ref<RewardedInterstitial> _rewardInter;
    engine::Ref<RewardedInterPanel> RewardPanel;
    bool InitSucceded = false;
    std::vector<std::string> testDeviceIds;
    engine::Ref<engine::Text> _log;  // optional: shows the last line, without the prefix
    // Optional: shown in place of a countdown that could only end in no ad.
    engine::Ref<engine::GameObject> adNot_Available;

private:
    bool TopBannerCalled = false;

public:
    void Awake() override;

    // `agree` is ignored: the consent answer does not change the requests.
    void initialize(bool agree);

    void ShowInterstitial();
    void ShowCpinterstitial();
    bool IsInterstitialAvailable();
    void ShowRewardedVideo(std::function<void()> reward);
    void ShowRewardedInterStitial(std::function<void()> reward);
    // Opens the countdown panel when a rewarded interstitial is loaded; otherwise starts its
    // load and, with NoThanksAd, offers an ordinary interstitial instead. While the gate is
    // closed the countdown could only end in no ad, so the notice shows instead.
    void ShowRewardedInterStitialHandler(std::function<void()> Reward, std::string msg,
                                         bool NoThanksAd);
    bool IsRewardedVideoAvailable();
    // Only the first call of a run takes effect, initialised or not.
    void ShowBanner(AdPosition position, AdSize size);
    // Also before start-up has finished, since ShowBanner may already have requested one.
    void HideBanner();
    void ShowRectBanner(AdPosition position, AdSize size);
    void HideRectBanner();
    void ShowAppOpen();

    // "Veltro" + text to the debug log, and text alone to the _log label if there is one.
    void Log(const std::string& text);

private:
    bool GateOpen() const;
    void OnInitializationComplete(const engine::InitializationStatus& status);
    engine::Routine OnInitSuccess();
};

// Defined once the class is complete: the Ref inside needs to see it.
inline engine::ProcessStatic<engine::Ref<AdsManagerWrapper>> AdsManagerWrapper::Instance;

}  // namespace game
