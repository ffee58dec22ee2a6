#include "content/ads_object.h"

#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/app_open.h"
#include "ads/banner_ad.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "ads/rewarded_interstitial.h"
#include "platform/engine.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Ref;
using Ids = std::vector<std::string>;

// Each unit has a backup id, so a no-fill on the first still gets an ad.
const Ids kInterstitialIds = {"swivel-test/interstitial-main", "swivel-test/interstitial-backup"};
const Ids kRewardedIds = {"swivel-test/rewarded-main", "swivel-test/rewarded-backup"};
const Ids kBannerIds = {"swivel-test/banner-main", "swivel-test/banner-backup"};
const Ids kRectBannerIds = {"swivel-test/rect-banner"};
const Ids kAppOpenIds = {"swivel-test/app-open-main", "swivel-test/app-open-backup"};
const Ids kSecondInterstitialIds = {"swivel-test/interstitial-cp"};
const Ids kRewardedInterstitialIds = {"swivel-test/rewarded-interstitial"};
const Ids kTestDevices = {"SWIVEL-DESKTOP-TEST-DEVICE"};

template <class T>
T& Controller(GameObject& root, const char* name, const Ids& ids) {
    T& unit = engine::CreateGameObject(name, &root.transform()).AddComponent<T>();
    unit.AdUnitID = ids;
    return unit;
}
}  // namespace

game::AdsManagerWrapper& BuildAdsObject() {
    GameObject& root = engine::CreateGameObject("AdsManager");
    auto& ads = root.AddComponent<game::AdsManagerWrapper>();
    ads.testDeviceIds = kTestDevices;

    auto& inter = Controller<game::Interstitial>(root, "Interstitial", kInterstitialIds);
    inter.Active = true;
    auto& rewarded = Controller<game::Rewarded>(root, "Rewarded", kRewardedIds);
    rewarded.Active = true;
    auto& banner = Controller<game::BannerAd>(root, "Banner", kBannerIds);
    auto& rectBanner = Controller<game::BannerAd>(root, "RectBanner", kRectBannerIds);
    auto& appOpen = Controller<game::AppOpen>(root, "AppOpen", kAppOpenIds);
    appOpen.Active = true;
    appOpen.OnFocus = true;
    auto& cp = Controller<game::Interstitial>(root, "CPInterstitial", kSecondInterstitialIds);
    auto& rewardInter = Controller<game::RewardedInterstitial>(root, "RewardedInterstitial",
                                                               kRewardedInterstitialIds);

    ads._inter = inter;
    ads._rewarded = rewarded;
    ads._banner = banner;
    ads._rectBanner = rectBanner;
    ads._appOpen = appOpen;
    ads._cp = cp;
    ads._rewardInter = rewardInter;
    return ads;
}

}  // namespace content
