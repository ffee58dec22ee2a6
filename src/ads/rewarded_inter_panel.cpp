/*
 * Enabling the panel starts a routine that rewrites the message each second, then asks the ad
 * manager for the rewarded interstitial and hides the panel. Nothanks stops that routine and, if
 * NothankAd is set, shows a plain interstitial instead. Both ways out reset the count for the next
 * activation.
 */
#include "ads/rewarded_inter_panel.h"

#include <string>

#include "ads/ads_manager_wrapper.h"
#include "platform/ui/text.h"

namespace game {

namespace {
// Has to equal the initial value of i in the class, which serves the first countdown.
constexpr std::int32_t kCountdownSeconds = 5;
}  // namespace

void RewardedInterPanel::OnEnable() {
    timer = StartRoutine(StartTimer());
}

engine::Routine RewardedInterPanel::StartTimer() {
    while (i > 0) {
        msg->SetText("Ads Starting in " + std::to_string(i) + " sec");
        co_await engine::WaitForSecondsRealtime{1.0};
        --i;
    }
    AdsManagerWrapper::Instance->ShowRewardedInterStitial(Reward);
    i = kCountdownSeconds;
    // Ends this routine too.
    gameObject().SetActive(false);
}

void RewardedInterPanel::Nothanks() {
    StopRoutine(timer);
    i = kCountdownSeconds;
    if (NothankAd)
        AdsManagerWrapper::Instance->ShowInterstitial();
    gameObject().SetActive(false);
}

}  // namespace game
