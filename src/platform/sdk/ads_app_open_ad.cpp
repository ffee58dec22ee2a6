/*
 * Loads an app-open ad and gives it to the caller only on success; a failure delivers null and the
 * error.
 */
#include "platform/sdk/ads_app_open_ad.h"

#include <stdexcept>

#include "platform/sdk/ads_sdk.h"

namespace engine {

void AppOpenAd::Load(std::string unitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback callback) {
    if (!callback)
        throw std::invalid_argument("AppOpenAd: a load needs a callback");
    AdsSdk& sdk = AdsSdk::Current();
    std::shared_ptr<AppOpenAd> ad(new AppOpenAd(sdk, std::move(unitId), orientation));
    // The completion holds the ad, as the caller has no handle to it until the callback runs.
    sdk.Load(ad, request, [ad, callback = std::move(callback)](std::optional<AdError> error) {
        if (error) {
            callback(nullptr, std::move(error));
        } else {
            callback(ad, std::nullopt);
        }
    });
}

}  // namespace engine
