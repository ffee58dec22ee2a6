/*
 * Passes an ad's load, show and destroy requests to the SDK, which does the work.
 */
#include "platform/sdk/ads_ad.h"

#include <stdexcept>

#include "platform/sdk/ads_sdk.h"

namespace engine {

Ad::Ad(AdsSdk& sdk, AdFormat format, std::string unitId)
    : sdk_(&sdk), format_(format), unitId_(std::move(unitId)) {
    // Checks the member, because the parameter has been moved from.
    if (unitId_.empty()) {
        throw std::invalid_argument("AdsSdk: a " + std::string(ToString(format_)) +
                                    " ad needs an ad-unit id");
    }
}

void Ad::Destroy() {
    sdk_->Destroy(*this);
}

void Ad::StartLoad(const AdRequest& request) {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the ad.
    sdk_->Load(shared_from_this(), request, nullptr);
}

bool FullScreenAd::IsLoaded() const {
    return sdk().IsLoaded(*this);
}

void FullScreenAd::StartShow() {
    sdk().Show(std::static_pointer_cast<FullScreenAd>(shared_from_this()));
}

}  // namespace engine
