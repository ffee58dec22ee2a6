/*
 * Passes each button press to the shared AdsManagerWrapper with fixed arguments. Instance has to
 * be set before a button is pressed, since each method dereferences it directly.
 */
#include "ads/sample_script.h"

#include "ads/ads_manager_wrapper.h"

namespace game {

void SampleScript::initialize() {
    AdsManagerWrapper::Instance->initialize(false);
}

void SampleScript::ShowInterstitial() {
    AdsManagerWrapper::Instance->ShowInterstitial();
}

void SampleScript::ShowRewardedVideo() {
    // The null action requests the video with nothing to run for the reward.
    AdsManagerWrapper::Instance->ShowRewardedVideo(nullptr);
}

void SampleScript::ShowRewardedInter() {
    // A different entry point from ShowRewardedInterStitial, which the countdown panel calls when
    // its count runs out.
    AdsManagerWrapper::Instance->ShowRewardedInterStitialHandler(nullptr, "", true);
}

void SampleScript::ShowSmartBanner() {
    // Top here and Bottom for the rectangle, so the two test banners ask for different edges.
    AdsManagerWrapper::Instance->ShowBanner(AdPosition::Top, AdSize::SmartBanner);
}

void SampleScript::ShowRectBanner() {
    AdsManagerWrapper::Instance->ShowRectBanner(AdPosition::Bottom, AdSize::MediumRectangle);
}

void SampleScript::HideRectBanner() {
    AdsManagerWrapper::Instance->HideRectBanner();
}

void SampleScript::HideBanner() {
    AdsManagerWrapper::Instance->HideBanner();
}

void SampleScript::ShowAppOpen() {
    AdsManagerWrapper::Instance->ShowAppOpen();
}

}  // namespace game
