/*
 * Ties an advertisement to its panel: enabling asks the ad manager for the chosen kind, disabling
 * hides only a banner, and without a manager neither does anything.
 */
#include "ads/ads_handler.h"

#include "ads/ads_manager_wrapper.h"

namespace game {

void Ads_Handler::OnEnable() {
    if (!AdsManagerWrapper::Instance)
        return;
    if (adType == AdType::Banner) {
        AdsManagerWrapper::Instance->ShowRectBanner(AdPosition::Bottom, AdSize::MediumRectangle);
    } else {
        AdsManagerWrapper::Instance->ShowInterstitial();
    }
}

void Ads_Handler::OnDisable() {
    if (AdsManagerWrapper::Instance && adType == AdType::Banner)
        AdsManagerWrapper::Instance->HideRectBanner();
}

}  // namespace game
