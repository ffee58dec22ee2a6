#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ads_ad.h"

namespace engine {

// A full-screen ad for the moments the app opens or comes back. Handed out only once loaded.
class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    // The callback runs on the game thread: the ad and no error, or no ad and the error.
    static void Load(std::string unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback);

    ScreenOrientation orientation() const { return orientation_; }
    void Show() { StartShow(); }

private:
    AppOpenAd(AdsSdk& sdk, std::string unitId, ScreenOrientation orientation)
        : FullScreenAd(sdk, AdFormat::AppOpen, std::move(unitId)), orientation_(orientation) {}
    Json LoadFields() const override { return {{"orientation", ToString(orientation_)}}; }

    ScreenOrientation orientation_;
};

}  // namespace engine
