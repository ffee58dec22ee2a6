/*
 * Holds one app-open ad and shows it when the app comes to the foreground. With OnFocus set, Start
 * subscribes to the SDK's app-state event, and a change to Foreground leads to ShowAd, which shows
 * the held ad and then requests the next. LoadAd's answer arrives in AdLoadCompleted, which stores
 * the ad or hands the failure to FallThrough.
 */
#include "ads/app_open.h"

#include "platform/sdk/ads_sdk.h"

namespace game {

void AppOpen::Start() {
    if (OnFocus)
        appStateHandler =
            engine::AdsSdk::Current().SubscribeAppState(Guarded(&AppOpen::OnAppStateChanged));
}

// The SDK outlives every object, so the subscription can always be handed back.
void AppOpen::OnDestroy() {
    // Empty unless Start subscribed, so a controller without OnFocus has nothing to hand back.
    if (appStateHandler)
        engine::AdsSdk::Current().UnsubscribeAppState(*appStateHandler);
}

void AppOpen::LoadAd() {
    if (!HasUnitToLoad())
        return;
    AdLoading = true;
    // The old ad goes before the request, so IsAdAvailable is false until the new one arrives.
    AdView = nullptr;
    Log("Open Ad Loading ID Number" + std::to_string(AdCount));
    const engine::AdRequest request;
    engine::AppOpenAd::Load(CurrentUnit(), engine::ScreenOrientation::Portrait, request,
                            Guarded(&AppOpen::AdLoadCompleted));
}

void AppOpen::AdLoadCompleted(std::shared_ptr<engine::AppOpenAd> ad,
                              const std::optional<engine::AdError>& error) {
    if (error || !ad) {
        FallThrough("App Open Failed to Load");
        return;
    }
    Log("Open Ad Loaded ID Number" + std::to_string(AdCount));
    AdView = std::move(ad);
}

void AppOpen::ShowAd() {
    if (AdView) {
        Log("Open Ad Showed");
        AdLoading = false;
        AdView->Show();
    }
    // A successful load leaves AdLoading set and the show above clears it, so coming back to the
    // foreground during a pending request starts no second one.
    if (!AdLoading && OnFocus) {
        AdCount = 0;
        LoadAd();
    }
}

void AppOpen::OnAppStateChanged(engine::AppState state) {
    engine::Debug::Log("App State is " + std::string(engine::ToString(state)));
    if (state == engine::AppState::Foreground)
        ShowAd();
}

}  // namespace game
