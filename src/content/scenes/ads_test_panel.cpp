/*
 * Adds a list of buttons for trying out each ad call by hand, in editor runs only. Every row of
 * the kCalls table becomes a button that closes the list and then runs its SampleScript method. A
 * separate small button on the canvas opens and closes the list.
 */
#include "content/scenes/ads_test_panel.h"

#include <array>

#include "ads/sample_script.h"
#include "content/scenes/ui_kit.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace content {

namespace {
namespace pal = ui::palette;

struct TestCall {
    const char* name;
    const char* label;
    void (game::SampleScript::*call)();
};

// Row order is the order on screen, top to bottom. The array's size is written out, so a new row
// needs the 9 raised too.
constexpr std::array<TestCall, 9> kCalls{{
    {"AdsTestInitialize", "INIT", &game::SampleScript::initialize},
    {"AdsTestInterstitial", "INTERSTITIAL", &game::SampleScript::ShowInterstitial},
    {"AdsTestRewardedVideo", "REWARDED VIDEO", &game::SampleScript::ShowRewardedVideo},
    {"AdsTestRewardedInter", "REWARDED INTER", &game::SampleScript::ShowRewardedInter},
    {"AdsTestSmartBanner", "TOP BANNER", &game::SampleScript::ShowSmartBanner},
    {"AdsTestHideBanner", "HIDE BANNER", &game::SampleScript::HideBanner},
    {"AdsTestRectBanner", "RECT BANNER", &game::SampleScript::ShowRectBanner},
    {"AdsTestHideRectBanner", "HIDE RECT", &game::SampleScript::HideRectBanner},
    {"AdsTestAppOpen", "APP OPEN", &game::SampleScript::ShowAppOpen},
}};

constexpr float kRowHeight = 84;
}  // namespace

void BuildAdsTestPanel(engine::GameObject& adsRoot, engine::RectTransform& canvas) {
    // Returns before anything is added, so other runs get neither the script nor the buttons.
    if (!engine::Application::IsEditor())
        return;
    auto& sample = adsRoot.AddComponent<game::SampleScript>();
    engine::Image& list = ui::Backdrop("AdsTestPanel", canvas, pal::dim, true);
    engine::Ref<engine::GameObject> shown = list.gameObject();
    for (std::size_t i = 0; i < kCalls.size(); ++i) {
        const TestCall& test = kCalls[i];
        engine::Button& button =
            ui::StyledButton(test.name, engine::RequireRect(list), test.label,
                             {420, kRowHeight - 10}, pal::blueTop, pal::blueBottom, 34);
        // Centres the rows around the middle of the list: with nine rows the first sits at (4.5 -
        // 0.5) * 84 = 336, the fifth at 0 and the last at -336. The count is cast before halving,
        // as integer division would give 4 and shift every row.
        const float y =
            (static_cast<float>(kCalls.size()) / 2 - static_cast<float>(i) - 0.5f) * kRowHeight;
        ui::Place(engine::RequireRect(button), {0.5f, 0.5f}, {0, y}, {420, kRowHeight - 10});
        engine::Ref<game::SampleScript> script = sample;
        // Captures copies, because the loop's locals are gone when the click comes. The list
        // closes first, so it does not cover what the call shows.
        button.onClick.AddListener([script, shown, call = test.call] {
            if (shown)
                shown->SetActive(false);
            if (script)
                (script.Get()->*call)();
        });
    }
    list.gameObject().SetActive(false);

    // Placed on the canvas and not in the list, so it stays visible while the list is closed.
    engine::Button& open = ui::StyledButton("AdsTestButton", canvas, "ADS", {110, 64},
                                            pal::orangeTop, pal::orangeBottom, 32);
    ui::Place(engine::RequireRect(open), {0, 0.5f}, {64, 0}, {110, 64});
    open.onClick.AddListener([shown] {
        if (shown)
            shown->SetActive(!shown->activeSelf());
    });
}

}  // namespace content
