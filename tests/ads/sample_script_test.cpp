/*
 * Presses each button of the sample script and checks which SDK calls come out at the other end.
 * The script is never handed the ad manager, so the tests create the manager first. The table test
 * compares only the calls added by the press, and the last test checks where the smart banner ends
 * up.
 */
#include "ads/sample_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/ads_fixture.h"

namespace {
using game::SampleScript;
using testing_support::Strings;

// calls is the exact list, so an empty one means that the press must reach the SDK with nothing at
// all.
struct ButtonCase {
    std::string name;
    std::function<void(SampleScript&)> press;
    // The SDK calls the press makes on an initialised ad manager with nothing loaded yet.
    Strings calls;
};

class SampleButtons : public testing_support::AdsGameTest,
                      public testing::WithParamInterface<ButtonCase> {};

TEST_P(SampleButtons, EachButtonReachesItsFacadeCall) {
    testing_support::AdsSetup setup;
    // With these formats switched off, start-up loads none of their ads. A press then has to load,
    // where a held ad would have been shown instead.
    setup.interActive = setup.rewardedActive = setup.appOpenActive = false;
    game::AdsManagerWrapper& ads = MakeAds(setup);
    InitializeAds(ads);
    auto& script = engine::CreateGameObject("Sample").AddComponent<SampleScript>();
    // Start-up has made calls of its own, so the comparison begins after them.
    const size_t before = Calls().size();
    GetParam().press(script);
    const Strings calls = Calls();
    EXPECT_EQ(Strings(calls.begin() + static_cast<long>(before), calls.end()), GetParam().calls);
}

// A line reads call, format, unit, and initialize has neither of the last two, hence its two
// trailing spaces. ShowRewardedInter gives two loads: the rewarded interstitial is not held, so
// the handler loads it and offers an interstitial, which is not held either and starts its own
// load.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SampleButtons,
    testing::Values(
        ButtonCase{"initialize", [](SampleScript& s) { s.initialize(); }, {"initialize  "}},
        ButtonCase{"ShowInterstitial",
                   [](SampleScript& s) { s.ShowInterstitial(); },
                   {"load interstitial inter-a"}},
        ButtonCase{"ShowRewardedVideo",
                   [](SampleScript& s) { s.ShowRewardedVideo(); },
                   {"load rewarded video-a"}},
        ButtonCase{"ShowRewardedInter",
                   [](SampleScript& s) { s.ShowRewardedInter(); },
                   {"load rewarded_interstitial ri-a", "load interstitial inter-a"}},
        ButtonCase{"ShowSmartBanner",
                   [](SampleScript& s) { s.ShowSmartBanner(); },
                   {"load banner banner-a"}},
        ButtonCase{"ShowRectBanner", [](SampleScript& s) { s.ShowRectBanner(); }, {}},
        ButtonCase{"HideRectBanner", [](SampleScript& s) { s.HideRectBanner(); }, {}},
        ButtonCase{"HideBanner", [](SampleScript& s) { s.HideBanner(); }, {}},
        ButtonCase{
            "ShowAppOpen", [](SampleScript& s) { s.ShowAppOpen(); }, {"load app_open open-a"}}),
    [](const auto& info) { return info.param.name; });

using SampleScriptTest = testing_support::AdsGameTest;

TEST_F(SampleScriptTest, TheSmartBannerButtonPutsItAtTheTop) {
    MakeAds();
    engine::CreateGameObject("Sample").AddComponent<SampleScript>().ShowSmartBanner();
    // The banner is up only after the load has had a frame to finish.
    Frames(1);
    ASSERT_EQ(Sdk().banners().size(), 1u);
    EXPECT_EQ(Sdk().banners()[0].position, game::AdPosition::Top);
    EXPECT_EQ(Sdk().banners()[0].size, game::AdSize::SmartBanner);
}

}  // namespace
