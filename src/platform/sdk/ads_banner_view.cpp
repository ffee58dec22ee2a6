/*
 * Creates banners on the current World's SDK, owned by a shared_ptr because starting a load calls
 * shared_from_this.
 */
#include "platform/sdk/ads_banner_view.h"

#include "platform/sdk/ads_sdk.h"

namespace engine {

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size,
                                               AdPosition position) {
    return std::shared_ptr<BannerView>(
        new BannerView(AdsSdk::Current(), std::move(unitId), size, position));
}

}  // namespace engine
