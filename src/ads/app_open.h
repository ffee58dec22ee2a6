#pragma once

#include <memory>
#include <optional>

#include "ads/ad_unit.h"
#include "platform/sdk/ads_app_open_ad.h"

namespace game {

// The app-open controller. With OnFocus it shows its ad each time the app returns to the
// foreground, on its own and whatever the ad-removal flag says, and loads the next one.
class AppOpen : public AdUnit<engine::AppOpenAd> {
public:
    bool Active = false;
    bool OnFocus = false;

    // An ad is held.
    bool IsAdAvailable() const { return AdView != nullptr; }

    void LoadAd() override;
    void ShowAd();
    void OnAppStateChanged(engine::AppState state);

    void Start() override;
    void OnDestroy() override;

private:
    void AdLoadCompleted(std::shared_ptr<engine::AppOpenAd> ad,
                         const std::optional<engine::AdError>& error);

    std::optional<engine::AdEvent<engine::AppState>::Id> appStateHandler;
};

}  // namespace game
