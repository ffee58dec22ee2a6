/*
 * Keeps one interstitial in hand and shows it on request. ShowAd goes through isAdAvailable, which
 * starts a load when no ad is ready and none is under way. When the viewer closes the ad, AdClosed
 * destroys it, resets AdCount and loads the next.
 */
#include "ads/interstitial.h"

#include "game_base/store_keys.h"

namespace game {

void Interstitial::LoadAd() {
    if (!HasUnitToLoad())
        return;
    AdLoading = true;
    if (AdView) {
        AdView->OnAdFailedToLoad.Remove(failedHandler);
        AdView->Destroy();
    }
    Log("Inter Loading with ID Number" + std::to_string(AdCount));
    const engine::AdRequest request;
    AdView = engine::InterstitialAd::Create(CurrentUnit());
    AdView->LoadAd(request);
    AdView->OnAdClosed.Add(Guarded(&Interstitial::AdClosed));
    failedHandler = AdView->OnAdFailedToLoad.Add(Guarded(&Interstitial::AdFailedtoLoad));
    AdView->OnAdLoaded.Add(Guarded(&Interstitial::AdLoaded));
}

bool Interstitial::isAdAvailable() {
    if (AdView && AdView->IsLoaded())
        return true;
    // AdLoading stays set from the request until AdClosed on the successful path, so repeated
    // queries do not pile up requests.
    if (!AdLoading)
        LoadAd();
    return false;
}

void Interstitial::ShowAd() {
    // Tested before isAdAvailable, so with ads removed a show request does not start a load
    // either.
    if (engine::Store::GetInt(keys::RemoveAds, 0) == 1)
        return;
    Log("Inter Show Called");
    if (isAdAvailable())
        AdView->Show();
}

void Interstitial::AdLoaded() {
    Log("Inter Loaded with ID Number" + std::to_string(AdCount));
}

void Interstitial::AdFailedtoLoad(const engine::AdError& /*error*/) {
    FallThrough("Inter Failed to Load");
}

void Interstitial::AdClosed() {
    AdLoading = false;
    AdView->Destroy();
    AdCount = 0;
    LoadAd();
}

}  // namespace game
