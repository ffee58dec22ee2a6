/*
 * Requests a rewarded interstitial and keeps it in AdView once adLoadCallback delivers it. ShowAd
 * shows a held ad and goes straight on to request the next; with none held it only starts a load.
 * The reward passes through the inherited RewardedCompleted flag to Update, which runs the stored
 * action.
 */
#include "ads/rewarded_interstitial.h"

namespace game {

void RewardedInterstitial::LoadAd() {
    if (!HasUnitToLoad())
        return;
    AdLoading = true;
    AdView = nullptr;
    Log("RewardInterStitial Loading ID Number" + std::to_string(AdCount));
    const engine::AdRequest request;
    engine::RewardedInterstitialAd::Load(CurrentUnit(), request,
                                         Guarded(&RewardedInterstitial::adLoadCallback));
}

void RewardedInterstitial::adLoadCallback(std::shared_ptr<engine::RewardedInterstitialAd> ad,
                                          const std::optional<engine::AdError>& error) {
    if (error || !ad) {
        FallThrough("RewardInterStitial Failed to Load");
        return;
    }
    AdView = std::move(ad);
}

bool RewardedInterstitial::IsAdAvailable() {
    if (AdView)
        return true;
    if (!AdLoading)
        LoadAd();
    return false;
}

void RewardedInterstitial::ShowAd(std::function<void()> reward) {
    if (AdView) {
        RewardHandle = std::move(reward);
        Log("RewardInterStitial Showed");
        // Cleared so that the block at the end resets AdCount and loads again.
        AdLoading = false;
        AdView->Show(Guarded(&RewardedInterstitial::RewardedCompleted));
    } else {
        // With no ad held the reward action is not stored, so the caller has to ask again once a
        // load has succeeded.
        if (AdLoading)
            return;
        LoadAd();
    }
    // After a show this loads the next ad at once.
    if (!AdLoading) {
        AdCount = 0;
        LoadAd();
    }
}

}  // namespace game
