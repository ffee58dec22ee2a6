/*
 * Keeps one rewarded ad in hand and shows it together with the caller's action. ShowAd stores the
 * action and ties the SDK's reward event to the inherited RewardedCompleted, which raises
 * isRewarded; the inherited Update then runs the action. AdClosed requests the replacement ad.
 */
#include "ads/rewarded.h"

namespace game {

void Rewarded::LoadAd() {
    if (!HasUnitToLoad())
        return;
    AdLoading = true;
    if (AdView)
        AdView->OnAdFailedToLoad.Remove(failedHandler);
    Log("Rewarded Loading with ID Number" + std::to_string(AdCount));
    const engine::AdRequest request;
    AdView = engine::RewardedAd::Create(CurrentUnit());
    AdView->LoadAd(request);
    AdView->OnAdClosed.Add(Guarded(&Rewarded::AdClosed));
    failedHandler = AdView->OnAdFailedToLoad.Add(Guarded(&Rewarded::AdFailedtoLoad));
    AdView->OnAdLoaded.Add(Guarded(&Rewarded::AdLoaded));
}

bool Rewarded::isAdAvailable() {
    if (AdView && AdView->IsLoaded())
        return true;
    if (!AdLoading)
        LoadAd();
    return false;
}

void Rewarded::ShowAd(std::function<void()> reward) {
    // A flag left from an earlier ad would otherwise make Update run the new action unearned.
    isRewarded = false;
    Log("Rewarded Show Called");
    if (!isAdAvailable())
        return;
    // Reached only with a loaded ad: otherwise the caller's action is dropped, not kept for the
    // load isAdAvailable may have started.
    RewardHandle = std::move(reward);
    AdView->OnUserEarnedReward.Add(Guarded(&Rewarded::RewardedCompleted));
    AdView->Show();
}

void Rewarded::AdLoaded() {
    Log("Rewarded Loaded with ID Number" + std::to_string(AdCount));
}

void Rewarded::AdFailedtoLoad(const engine::AdError& /*error*/) {
    FallThrough("Rewarded Failed to Load");
}

void Rewarded::AdClosed() {
    AdLoading = false;
    AdCount = 0;
    LoadAd();
}

}  // namespace game
