/*
 * Runs the ads' start-up as a chain: initialize hands the SDK a callback, the callback logs the
 * adapters and starts a routine, and the routine spaces out the first loads before setting
 * InitSucceded. GateOpen reads that flag and the stored RemoveAds value afresh on each call, so a
 * change to either counts from the next request. The first banner and its hiding bypass the gate.
 */
#include "ads/ads_manager_wrapper.h"

#include "ads/app_open.h"
#include "ads/banner_ad.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "ads/rewarded_inter_panel.h"
#include "ads/rewarded_interstitial.h"
#include "game_base/store_keys.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr const char* kLogPrefix = "Veltro";
constexpr double kPreloadGapSeconds = 0.2;
}  // namespace

void AdsManagerWrapper::Awake() {
    // A second copy on another object destroys itself and returns early, leaving Instance on the
    // first.
    if (Instance.get() && &Instance.get()->gameObject() != &gameObject()) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = engine::Ref<AdsManagerWrapper>(*this);
    engine::DontDestroyOnLoad(gameObject());
}

void AdsManagerWrapper::Log(const std::string& text) {
    engine::Debug::Log(kLogPrefix + text);
    if (_log)
        _log->SetText(text);
}

bool AdsManagerWrapper::GateOpen() const {
    // A missing entry reads as 0 and leaves ads on; only exactly 1 closes the gate.
    return InitSucceded && engine::Store::GetInt(keys::RemoveAds, 0) != 1;
}

// ---- start-up ----

void AdsManagerWrapper::initialize(bool /*agree*/) {
    Log("Init Called");
    engine::AdsSdk& sdk = engine::AdsSdk::Current();
    // The network hears the player's stored answer: without a yes, no personalised ads.
    const auto personalization = engine::Store::GetInt(keys::userConsent, 0) != 0
                                     ? engine::AdPersonalization::Personalized
                                     : engine::AdPersonalization::NonPersonalized;
    // The answer comes on the game thread; the facade may be gone by then.
    engine::Ref<AdsManagerWrapper> self(*this);
    sdk.Initialize(personalization, [self](const engine::InitializationStatus& status) {
        if (self)
            self->OnInitializationComplete(status);
    });
    if (!testDeviceIds.empty())
        sdk.SetRequestConfiguration({testDeviceIds});
}

void AdsManagerWrapper::OnInitializationComplete(const engine::InitializationStatus& status) {
    // An adapter that is not ready is only logged; start-up goes on regardless.
    for (const auto& [name, state] : status) {
        engine::Debug::Log(
            "Adapter: " + name +
            (state == engine::AdapterState::Ready ? " is initialized." : " not ready."));
    }
    StartRoutine(OnInitSuccess());
}

engine::Routine AdsManagerWrapper::OnInitSuccess() {
    Log("Init Success");
    if (_inter->Active) {
        _inter->LoadAd();
        co_await engine::WaitForSeconds{kPreloadGapSeconds};
    }
    if (_rewarded->Active) {
        _rewarded->LoadAd();
        co_await engine::WaitForSeconds{kPreloadGapSeconds};
    }
    if (_appOpen->Active)
        _appOpen->LoadAd();
    // Set last, so gated calls stay closed during the preloads: with the interstitial and rewarded
    // units both active, about 0.4 s after the routine starts. It does not wait for the loads to
    // succeed.
    InitSucceded = true;
}

// ---- forwarding ----

void AdsManagerWrapper::ShowInterstitial() {
    if (GateOpen())
        _inter->ShowAd();
}

void AdsManagerWrapper::ShowCpinterstitial() {}

bool AdsManagerWrapper::IsInterstitialAvailable() {
    return GateOpen() && _inter->isAdAvailable();
}

void AdsManagerWrapper::ShowRewardedVideo(std::function<void()> reward) {
    // With the gate closed the reward callback is dropped without being called.
    if (GateOpen())
        _rewarded->ShowAd(std::move(reward));
}

void AdsManagerWrapper::ShowRewardedInterStitial(std::function<void()> reward) {
    if (GateOpen())
        _rewardInter->ShowAd(std::move(reward));
}

void AdsManagerWrapper::ShowRewardedInterStitialHandler(std::function<void()> Reward,
                                                        std::string msg, bool NoThanksAd) {
    if (!GateOpen()) {
        if (adNot_Available)
            adNot_Available->SetActive(true);
        return;
    }
    if (_rewardInter->adView()) {
        // The panel is filled before it is activated, so anything that runs on activation finds
        // this call's reward and message.
        RewardPanel->Reward = std::move(Reward);
        RewardPanel->RewardMsg->SetText(std::move(msg));
        RewardPanel->NothankAd = NoThanksAd;
        RewardPanel->gameObject().SetActive(true);
        return;
    }
    // A load already under way is not started twice. On this path Reward is neither kept nor
    // called, so the caller has to ask again once the ad is there.
    if (!_rewardInter->adLoading())
        _rewardInter->LoadAd();
    if (NoThanksAd)
        _inter->ShowAd();
}

bool AdsManagerWrapper::IsRewardedVideoAvailable() {
    return GateOpen() && _rewarded->isAdAvailable();
}

void AdsManagerWrapper::ShowBanner(AdPosition position, AdSize size) {
    if (TopBannerCalled)
        return;
    // HideBanner does not clear this flag: after show, hide, show, the controller has been asked
    // to show only once.
    TopBannerCalled = true;
    _banner->ShowAd(position, size);
}

void AdsManagerWrapper::HideBanner() {
    _banner->HideAd();
}

void AdsManagerWrapper::ShowRectBanner(AdPosition /*position*/, AdSize /*size*/) {}

void AdsManagerWrapper::HideRectBanner() {
    // Tests start-up alone, not the whole gate, so the banner can still be hidden while RemoveAds
    // is 1.
    if (InitSucceded)
        _rectBanner->HideAd();
}

void AdsManagerWrapper::ShowAppOpen() {
    if (GateOpen())
        _appOpen->ShowAd();
}

}  // namespace game
