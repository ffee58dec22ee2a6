/*
 * Builds the object tree that the ads run on and hands back its facade. BuildAdsObject makes the
 * root with the facade on it, hangs one child per ad controller below through Controller, and then
 * stores the controllers in the facade's fields. CountdownPanel adds a canvas of its own under the
 * same root, with a closed panel whose texts and button are tied to the countdown component. The
 * code here sets things up and wires them together, but requests no ad.
 */
#include "content/ads_object.h"

#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/app_open.h"
#include "ads/banner_ad.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "ads/rewarded_inter_panel.h"
#include "ads/rewarded_interstitial.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Ref;
using Ids = std::vector<std::string>;

// Each unit has a backup id, so a no-fill on the first still gets an ad.
const Ids kInterstitialIds = {"swivel-test/interstitial-main", "swivel-test/interstitial-backup"};
const Ids kRewardedIds = {"swivel-test/rewarded-main", "swivel-test/rewarded-backup"};
const Ids kBannerIds = {"swivel-test/banner-main", "swivel-test/banner-backup"};
// A single id, as for the second interstitial and the rewarded interstitial below, so these lists
// offer no second choice.
const Ids kRectBannerIds = {"swivel-test/rect-banner"};
const Ids kAppOpenIds = {"swivel-test/app-open-main", "swivel-test/app-open-backup"};
const Ids kSecondInterstitialIds = {"swivel-test/interstitial-cp"};
const Ids kRewardedInterstitialIds = {"swivel-test/rewarded-interstitial"};
const Ids kTestDevices = {"SWIVEL-DESKTOP-TEST-DEVICE"};
// Over every screen of the game.
constexpr int kAdsCanvasOrder = 100;

// Makes a child of the root that carries one controller, and gives it its ids. T can be any
// component with an AdUnitID; the same type may be used more than once, as the banners and
// interstitials are, told apart by object name and ids.
template <class T>
T& Controller(GameObject& root, const char* name, const Ids& ids) {
    T& unit = engine::CreateGameObject(name, &root.transform()).AddComponent<T>();
    unit.AdUnitID = ids;
    return unit;
}
// Centred across its parent, `y` reference pixels above (or below) the middle.
engine::RectTransform& Across(engine::Component& element, float y, float height) {
    engine::RectTransform& rect = engine::RequireRect(element);
    // The anchors span the parent's whole width, so the -80 below is taken off that width, 40 on
    // each side, and the element follows the parent's size.
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.sizeDelta = {-80, height};
    rect.SetAnchoredPosition({0, y});
    return rect;
}

// A dimmed full-screen panel on the ad manager's own canvas, closed until the ad manager opens
// it: the reward line, the countdown line and the decline button.
game::RewardedInterPanel& CountdownPanel(GameObject& root) {
    engine::Canvas& canvas = engine::CreateCanvas("AdsCanvas", kAdsCanvasOrder);
    // Hanging the canvas under the root ties it to the life of the ads object.
    canvas.transform().SetParent(&root.transform(), false);
    engine::Image& panel = engine::CreatePanel("RewardedInterPanel", engine::RequireRect(canvas),
                                               engine::Hex(0x101820, 0.85f));
    engine::RequireRect(panel).StretchToParent();
    // Closed before its countdown component exists, so nothing starts counting here.
    panel.gameObject().SetActive(false);
    auto& countdown = panel.gameObject().AddComponent<game::RewardedInterPanel>();

    engine::RectTransform& area = engine::RequireRect(panel);
    // Both texts start empty; the countdown component gets hold of them at the end of this
    // function.
    engine::Text& reward = engine::CreateText("RewardMsg", area, "", 44);
    reward.color = engine::colors::white;
    Across(reward, 160, 120);
    engine::Text& line = engine::CreateText("CountdownMsg", area, "", 52);
    line.color = engine::Hex(0xffd84a);
    Across(line, 0, 80);
    engine::Button& decline = engine::CreateButton("NoThanksButton", area, "No Thanks");
    engine::RequireRect(decline).SetAnchoredPosition({0, -200});
    // The button calls the countdown component directly, so the two must stay on the same panel
    // tree.
    decline.onClick.AddListener(countdown, &game::RewardedInterPanel::Nothanks);

    // The two fields are easy to swap: msg is the line in the middle, RewardMsg the one above it.
    countdown.msg = line;
    countdown.RewardMsg = reward;
    return countdown;
}
}  // namespace

game::AdsManagerWrapper& BuildAdsObject() {
    GameObject& root = engine::CreateGameObject("AdsManager");
    auto& ads = root.AddComponent<game::AdsManagerWrapper>();
    ads.testDeviceIds = kTestDevices;

    auto& inter = Controller<game::Interstitial>(root, "Interstitial", kInterstitialIds);
    // The switches are set here for the interstitial, the rewarded ad and the app-open ad; the
    // other controllers keep the defaults of their types.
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

    // _inter and _cp share a type, and so do _banner and _rectBanner, so the compiler would not
    // notice a mix-up between them.
    ads._inter = inter;
    ads._rewarded = rewarded;
    ads._banner = banner;
    ads._rectBanner = rectBanner;
    ads._appOpen = appOpen;
    ads._cp = cp;
    ads._rewardInter = rewardInter;
    ads.RewardPanel = CountdownPanel(root);
    return ads;
}

}  // namespace content
