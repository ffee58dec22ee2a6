#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ads_ad.h"

namespace engine {

// A strip ad that stays on screen over the game. The SDK displays it as soon as it has loaded
// and keeps it there until it is destroyed.
class BannerView final : public Ad {
public:
    // A view of the running World's SDK.
    static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request) { StartLoad(request); }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    BannerView(AdsSdk& sdk, std::string unitId, AdSize size, AdPosition position)
        : Ad(sdk, AdFormat::Banner, std::move(unitId)), size_(size), position_(position) {}
    Json LoadFields() const override {
        return {{"size", ToString(size_)}, {"position", ToString(position_)}};
    }

    AdSize size_;
    AdPosition position_;
};

}  // namespace engine
