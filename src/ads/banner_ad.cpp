/*
 * Puts up and takes down one banner view. ShowAd stores the position and size, and LoadAd builds a
 * fresh view from them, replacing any earlier one. The outcome comes back through AdLoaded or
 * AdFailedtoLoad. HideAd leaves a flag for AdLoaded, so a banner that arrives after the hide is
 * destroyed at once.
 */
#include "ads/banner_ad.h"

#include "game_base/store_keys.h"

namespace game {

void BannerAd::LoadAd() {
    if (!HasUnitToLoad())
        return;
    AdLoading = true;
    if (AdView) {
        // Both handlers come off before the view goes, while the ids still belong to it; the new
        // view overwrites them below.
        AdView->OnAdFailedToLoad.Remove(failedHandler);
        AdView->OnAdLoaded.Remove(loadedHandler);
        AdView->Destroy();
    }
    Log(Name() + " Loading with ID Number" + std::to_string(AdCount));
    const engine::AdRequest request;
    AdView = engine::BannerView::Create(CurrentUnit(), BannerSize, BannerPos);
    failedHandler = AdView->OnAdFailedToLoad.Add(Guarded(&BannerAd::AdFailedtoLoad));
    loadedHandler = AdView->OnAdLoaded.Add(Guarded(&BannerAd::AdLoaded));
    AdView->LoadAd(request);
}

void BannerAd::ShowAd(AdPosition position, AdSize size) {
    // AdLoaded leaves AdLoading set when the banner stays up, so a repeated ShowAd is ignored
    // then; HideAd clears it.
    if (AdLoading)
        return;
    BannerSize = size;
    AdHideCalled = false;
    BannerPos = position;
    AdCount = 0;
    if (engine::Store::GetInt(keys::RemoveAds, 0) == 1)
        return;
    LoadAd();
}

void BannerAd::HideAd() {
    AdLoading = false;
    AdHideCalled = true;
    if (AdView)
        AdView->Destroy();
}

void BannerAd::AdLoaded() {
    Log(Name() + " Loaded with ID Number" + std::to_string(AdCount));
    if (AdHideCalled) {
        AdLoading = false;
        AdView->Destroy();
    }
}

void BannerAd::AdFailedtoLoad(const engine::AdError& /*error*/) {
    if (FallThrough(Name() + " Failed to Load"))
        AdView->OnAdFailedToLoad.Remove(failedHandler);
}

}  // namespace game
