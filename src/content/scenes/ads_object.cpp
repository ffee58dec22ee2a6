/*
 * Builds the ad manager's object tree and its screens in code. BuildRunServices is the guarded way
 * in: it makes the analytics logger and the ad manager if they are absent, reading the run's
 * content for the latter. BuildAdsObject first sets up the simulated network, then hangs one
 * controller per ad format under the root, hands them to the facade and adds a canvas with the
 * countdown panel and the notice. Both of those start closed, and the facade holds references to
 * them so that it can open them later.
 */
#include "content/scenes/ads_object.h"

#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/analytics_logger.h"
#include "ads/app_open.h"
#include "ads/banner_ad.h"
#include "ads/interstitial.h"
#include "ads/rewarded.h"
#include "ads/rewarded_inter_panel.h"
#include "ads/rewarded_interstitial.h"
#include "content/art/ui_art.h"
#include "content/scenes/ads_test_panel.h"
#include "content/scenes/notice_popup.h"
#include "content/scenes/run_content.h"
#include "content/scenes/ui_kit.h"
#include "platform/engine.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using glm::vec2;
using Ids = std::vector<std::string>;
namespace pal = ui::palette;

// Over every screen of the game, below the network's own ads.
constexpr int kAdsCanvasOrder = 100;
// Anchors are fractions of the parent with y pointing up, so offsets from kTop go down when
// negative and offsets from kBottom go up when positive.
constexpr vec2 kCentre{0.5f, 0.5f};
constexpr vec2 kTop{0.5f, 1.0f};
constexpr vec2 kBottom{0.5f, 0.0f};

// Makes a child of the root that carries the controller and gives it its own copy of the unit ids.
// T must have an AdUnitID that accepts a list of strings.
template <class T>
T& Controller(GameObject& root, const char* name, const Ids& ids) {
    T& unit = engine::CreateGameObject(name, &root.transform()).AddComponent<T>();
    unit.AdUnitID = ids;
    return unit;
}

RectTransform& Rect(const engine::Component& c) {
    return engine::RequireRect(c);
}

// A dimmed full-screen panel on the ad manager's own canvas, closed until the ad manager opens
// it: under its ribbon, what the countdown leads to (a video that pays), the reward line, the
// countdown line and the decline button.
game::RewardedInterPanel& CountdownPanel(RectTransform& canvas) {
    engine::Image& dim = ui::Backdrop("RewardedInterPanel", canvas, pal::dim, true);
    // Closed before its countdown component exists, so nothing starts counting here.
    dim.gameObject().SetActive(false);
    auto& countdown = dim.gameObject().AddComponent<game::RewardedInterPanel>();

    constexpr vec2 kCard{600, 580};
    engine::Image& card =
        ui::Card("RewardedInterCard", Rect(dim), kCard, pal::cardTop, pal::cardBottom, 44);
    ui::Place(Rect(card), kCentre, {0, 0}, kCard);
    RectTransform& c = Rect(card);
    engine::Image& ribbon =
        ui::Card("RewardedInterRibbon", c, {520, 110}, pal::purpleTop, pal::purpleBottom, 34);
    ui::Place(Rect(ribbon), kTop, {0, 0}, {520, 110});
    ui::Place(Rect(ui::Label("RewardedInterTitle", Rect(ribbon), "FREE REWARD", 54, pal::white,
                             {520, 100}, true)),
              kCentre, {0, 4}, {520, 100});

    constexpr vec2 kBadge{160, 160};
    engine::Image& badge =
        ui::Card("RewardedInterBadge", c, kBadge, pal::purpleTop, pal::purpleBottom, kBadge.x / 2);
    ui::Place(Rect(badge), kTop, {0, -160}, kBadge);
    badge.raycastTarget = false;
    ui::Place(Rect(ui::Picture("RewardedInterVideo", Rect(badge), art::VideoIcon(), {104, 104})),
              kCentre, {0, 4}, {104, 104});
    ui::Place(Rect(ui::Picture("RewardedInterCoin", Rect(badge), art::Coin(), {72, 72})), kCentre,
              {62, -56}, {72, 72});

    // Both texts start empty; the countdown component gets hold of them at the end of this
    // function.
    engine::Text& reward = ui::Label("RewardMsg", c, "", 38, pal::ink, {520, 60});
    ui::Place(Rect(reward), kTop, {0, -282}, {520, 60});
    engine::Text& line = ui::Label("CountdownMsg", c, "", 46, pal::purpleBottom, {520, 70}, true);
    ui::Place(Rect(line), kTop, {0, -352}, {520, 70});
    engine::Button& decline = ui::StyledButton("NoThanksButton", c, "NO THANKS", {360, 100},
                                               pal::orangeTop, pal::orangeBottom, 44);
    ui::Place(Rect(decline), kBottom, {0, 78}, {360, 100});
    decline.onClick.AddListener(countdown, &game::RewardedInterPanel::Nothanks);

    // These links must be in place before the panel is first opened, since the component has no
    // other route to its two lines set up here.
    countdown.msg = line;
    countdown.RewardMsg = reward;
    return countdown;
}

// What the countdown's offer shows when no ad could follow it; its button closes it.
GameObject& NoAdNotice(RectTransform& canvas) {
    NoticePopup notice = BuildNoticePopup("NoAdNotice", canvas,
                                          "No ad available right now.\nPlease try again later.");
    // The listener outlives this function, so it captures a Ref by value and tests it before use
    // in case the notice is gone by the time of the click.
    Ref<GameObject> shown = notice.backdrop.gameObject();
    notice.close.onClick.AddListener([shown] {
        if (shown)
            shown->SetActive(false);
    });
    shown->SetActive(false);
    return *shown;
}

// The network answers each unit as the file says.
void ConfigureNetwork(const AdsFile& file) {
    engine::AdsSdk& sdk = engine::AdsSdk::Current();
    // Units that the file does not list are left as the network has them.
    for (const auto& [id, behaviour] : file.units)
        sdk.SetUnitBehaviour(id, behaviour);
}
}  // namespace

game::AdsManagerWrapper& BuildAdsObject(const AdsFile& file) {
    // Done before any controller exists, so each unit's answer is settled by the time a controller
    // could ask for an ad.
    ConfigureNetwork(file);
    GameObject& root = engine::CreateGameObject("AdsManager");
    auto& ads = root.AddComponent<game::AdsManagerWrapper>();
    ads.testDeviceIds = file.testDevices;

    const AdsFile::Controllers& ids = file.controllers;
    auto& inter = Controller<game::Interstitial>(root, "Interstitial", ids.Interstitial);
    // Active is switched on here for the interstitial, rewarded and app-open controllers. The two
    // banners, the second interstitial and the rewarded interstitial keep their class's default.
    inter.Active = true;
    auto& rewarded = Controller<game::Rewarded>(root, "Rewarded", ids.Rewarded);
    rewarded.Active = true;
    auto& banner = Controller<game::BannerAd>(root, "Banner", ids.Banner);
    auto& rectBanner = Controller<game::BannerAd>(root, "RectBanner", ids.RectBanner);
    auto& appOpen = Controller<game::AppOpen>(root, "AppOpen", ids.AppOpen);
    appOpen.Active = true;
    appOpen.OnFocus = true;
    // The same class as the first interstitial but a separate object with its own ids, so the two
    // must not be swapped when they are linked to the facade below.
    auto& cp = Controller<game::Interstitial>(root, "CPInterstitial", ids.CPInterstitial);
    auto& rewardInter = Controller<game::RewardedInterstitial>(root, "RewardedInterstitial",
                                                               ids.RewardedInterstitial);

    ads._inter = inter;
    ads._rewarded = rewarded;
    ads._banner = banner;
    ads._rectBanner = rectBanner;
    ads._appOpen = appOpen;
    ads._cp = cp;
    ads._rewardInter = rewardInter;

    engine::Canvas& canvas = engine::CreateCanvas("AdsCanvas", kAdsCanvasOrder);
    // Under the root, the canvas and its panels share the ad manager's lifetime, so the facade's
    // links to them hold across scene loads.
    canvas.transform().SetParent(&root.transform(), false);
    BuildAdsTestPanel(root, Rect(canvas));
    ads.RewardPanel = CountdownPanel(Rect(canvas));
    ads.adNot_Available = NoAdNotice(Rect(canvas));
    return ads;
}

// The two checks are independent: a missing logger is made even when the ad manager already
// exists. A null result means that the manager was there before, so the caller must not initialise
// it again. The run's content is loaded only when a manager has to be built.
game::AdsManagerWrapper* BuildRunServices() {
    if (!game::AnalyticsLogger::ins)
        engine::CreateGameObject("AnalyticsLogger").AddComponent<game::AnalyticsLogger>();
    if (game::AdsManagerWrapper::Instance)
        return nullptr;
    return &BuildAdsObject(LoadRunContent().ads);
}

}  // namespace content
