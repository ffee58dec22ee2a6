/*
 * Hands controllers' log lines to the ad manager, which must already exist.
 */
#include "ads/ad_unit.h"

#include "ads/ads_manager_wrapper.h"

namespace game {

void LogThroughAdsManager(const std::string& text) {
    AdsManagerWrapper::Instance->Log(text);
}

}  // namespace game
