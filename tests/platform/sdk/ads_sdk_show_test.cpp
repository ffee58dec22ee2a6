/*
 * Checks what follows when an ad is asked to appear: the notifications of a full-screen show and
 * their order, the ways it ends, and when a banner counts as displayed. With the fixture's zero
 * delays the steps can be counted in frames: one answers the load, the next opens the ad and the
 * one after closes it. Some effects happen inside the call, namely taking the screen and granting
 * a reward in a viewer's close, while opened, failed_to_show and closed wait for a frame start.
 * Several tests clear the heard list after loading, so that it holds the show alone.
 */
#include "platform/sdk/ads_sdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/ads_banner_view.h"
#include "platform/sdk/ads_fixture.h"
#include "platform/sdk/ads_tracked_ad.h"

namespace {
using engine::AdapterState;
using engine::AdError;
using engine::AdErrorCode;
using engine::AdFormat;
using engine::AdPosition;
using engine::AdRequest;
using engine::AdSize;
using engine::AppState;
using testing_support::Load;
using testing_support::Rewards;
using testing_support::Show;
using Strings = std::vector<std::string>;

using AdsSdkTest = testing_support::AdsWorldTest;

// ---- full-screen shows ----

class FullScreenShow : public testing_support::AdsWorldTest,
                       public testing::WithParamInterface<AdFormat> {};

TEST_P(FullScreenShow, OpensNextFrameThenClosesWithTheRewardFirstForRewardedFormats) {
    const AdFormat format = GetParam();
    auto t = Load(format, "unit");
    Frames(1);
    ASSERT_TRUE(t->ad);
    // Drops the line the load left, so the three opening lines stand first and the closing begins
    // at index 3.
    t->heard.clear();

    Show(*t);
    // No frame has run since the show, so the screen is already taken within the call.
    ASSERT_TRUE(Sdk().fullScreenAd());
    EXPECT_EQ(Sdk().fullScreenAd()->format, format);
    EXPECT_EQ(Sdk().fullScreenAd()->show, 1u) << "the run's first show";
    EXPECT_FALSE(t->ad->IsLoaded()) << "a showing ad is used up";
    Frames(1);
    EXPECT_EQ(t->heard, (Strings{"opened", "impression", "paid USD"}));
    // Even a show duration of zero leaves the opening and the closing in separate frames.
    Frames(1);
    Strings closing = Rewards(format) ? Strings{"reward Reward", "closed"} : Strings{"closed"};
    EXPECT_EQ(Strings(t->heard.begin() + 3, t->heard.end()), closing);
    EXPECT_FALSE(Sdk().fullScreenAd());
    // The list of shown ads outlasts the show: the ad is still in it although the screen is free
    // again.
    ASSERT_EQ(Sdk().shownAds().size(), 1u);
    EXPECT_EQ(Sdk().shownAds()[0].unitId, "unit");
    Frames(3);
    EXPECT_EQ(t->heard.size(), 3 + closing.size()) << "nothing more after closing";
}

// For interstitial and app-open ads this is the same sequence as with a granting unit; for the two
// rewarded formats the reward line alone drops out.
TEST_P(FullScreenShow, AUnitThatGrantsNoRewardClosesWithoutOne) {
    Sdk().SetUnitBehaviour(
        "unit", testing_support::Behaviour(engine::LoadOutcome::Fill, std::nullopt, false));
    auto t = Load(GetParam(), "unit");
    Frames(1);
    t->heard.clear();
    Show(*t);
    Frames(2);
    EXPECT_EQ(t->heard, (Strings{"opened", "impression", "paid USD", "closed"}));
}

TEST_P(FullScreenShow, AShowThatCannotHappenFailsAtTheNextFrame) {
    auto first = Load(GetParam(), "first");
    auto second = Load(GetParam(), "second");
    Frames(1);
    first->heard.clear();
    second->heard.clear();

    // The three shows are made within one frame, so their results arrive together. The first ad
    // hears its opening before the refusal of its second show, in the order of the calls.
    Show(*first);
    Show(*second);  // the screen is taken
    Show(*first);   // already on screen
    Frames(1);
    EXPECT_EQ(second->heard, Strings{"failed_to_show AnotherAdShowing"});
    EXPECT_EQ(first->heard,
              (Strings{"opened", "impression", "paid USD", "failed_to_show AlreadyShown"}));
    // Refused shows are not recorded: three calls leave one entry.
    EXPECT_EQ(Sdk().shownAds().size(), 1u);
}

// Whoever must stop the game under an ad hears of it in the show itself, not a frame later.
TEST_P(FullScreenShow, WatchersHearTheScreenTakenInTheShowAndFreedAtTheCloseOrDestroy) {
    std::vector<bool> heard;
    const size_t calls = world->trace().EventsNamed("ad").size();
    const auto watch = Sdk().WatchFullScreen([&](bool up) { heard.push_back(up); });
    EXPECT_EQ(world->trace().EventsNamed("ad").size(), calls) << "watching calls no network";
    auto closed = Load(GetParam(), "closed");
    auto destroyed = Load(GetParam(), "destroyed");
    auto unseen = Load(GetParam(), "unseen");
    Frames(1);

    Show(*closed);
    EXPECT_EQ(heard, std::vector<bool>{true});
    Show(*destroyed);  // the screen is taken: nothing to hear
    Frames(2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    Frames(1);
    destroyed->heard.clear();
    // The earlier refusal did not use this ad up, so it can be shown now that the screen is free.
    // Destroying it while it is up frees the screen within the call, so watchers hear false
    // without a frame in between.
    Show(*destroyed);
    destroyed->ad->Destroy();
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));

    Sdk().StopWatchingFullScreen(watch);
    // This show takes the screen and gives it back, but the count stays at the four changes heard
    // before the watch ended.
    Show(*unseen);
    Frames(2);
    EXPECT_EQ(heard.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Formats, FullScreenShow,
                         testing::Values(AdFormat::Interstitial, AdFormat::Rewarded,
                                         AdFormat::RewardedInterstitial, AdFormat::AppOpen),
                         [](const auto& info) {
                             return std::string(engine::ToString(info.param));
                         });

TEST_F(AdsSdkTest, ShowingAnAdThatHasNotLoadedFails) {
    // The load cannot finish within the test, so the show is sure to meet an ad that is still
    // loading. It is refused a frame later and does not hold the screen.
    Sdk().SetLoadDelay(600);
    auto t = Load(AdFormat::Interstitial, "slow");
    Show(*t);
    Frames(1);
    EXPECT_EQ(t->heard, Strings{"failed_to_show NotReady"});
    EXPECT_FALSE(Sdk().fullScreenAd());
}

// The two ways to close differ in who decides on the reward. CloseFullScreenAd takes the outcome
// as its argument and overrides the unit, whereas FinishFullScreenAd follows what the unit grants;
// earned is the result expected.
struct CloseCase {
    std::string name;
    bool unitGrants;
    std::function<void(engine::AdsSdk&)> close;
    bool earned;
};

class ViewerClose : public testing_support::AdsWorldTest,
                    public testing::WithParamInterface<CloseCase> {};

// An earned reward is granted inside the close, so that the game can keep it in that frame; the
// closing comes at the next frame start.
TEST_P(ViewerClose, WithNoShowDurationTheAdStaysUpUntilTheViewerClosesIt) {
    // An empty duration means the ad has no end of its own, unlike 0, which closes it a frame
    // after it opens.
    Sdk().SetShowDuration(std::nullopt);
    Sdk().SetUnitBehaviour("unit", testing_support::Behaviour(engine::LoadOutcome::Fill,
                                                              std::nullopt, GetParam().unitGrants));
    auto t = Load(AdFormat::Rewarded, "unit");
    Frames(1);
    Show(*t);
    Frames(120);
    ASSERT_TRUE(Sdk().fullScreenAd());
    t->heard.clear();
    const Strings granted = GetParam().earned ? Strings{"reward Reward"} : Strings{};
    GetParam().close(Sdk());
    EXPECT_EQ(t->heard, granted) << "inside the call";
    // The first close is accepted but its closing has not been delivered, so this call meets an ad
    // that is still on its way out.
    GetParam().close(Sdk());
    EXPECT_EQ(t->heard, granted) << "a second close grants nothing more";
    Frames(1);
    Strings closing = granted;
    closing.push_back("closed");
    EXPECT_EQ(t->heard, closing);
    EXPECT_FALSE(Sdk().fullScreenAd());
    Sdk().CloseFullScreenAd(true);  // nothing up: nothing happens
    Frames(1);
    EXPECT_EQ(t->heard, closing);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, ViewerClose,
    testing::Values(CloseCase{"EarnedWhateverTheUnit", false,
                              [](auto& sdk) { sdk.CloseFullScreenAd(true); }, true},
                    CloseCase{"LeftEarly", true, [](auto& sdk) { sdk.CloseFullScreenAd(false); },
                              false},
                    CloseCase{"FinishedOnAGrantingUnit", true,
                              [](auto& sdk) { sdk.FinishFullScreenAd(); }, true},
                    CloseCase{"FinishedOnAUnitThatGrantsNothing", false,
                              [](auto& sdk) { sdk.FinishFullScreenAd(); }, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsSdkTest, AShowDurationIsWaitedInRealTime) {
    Sdk().SetShowDuration(0.03);
    auto t = Load(AdFormat::Interstitial, "unit");
    Frames(1);
    Show(*t);
    // Simulated frames can pass faster than real ones, so a fixed count might end before the 30 ms
    // are over. FramesUntil sleeps 1 ms between frames and stops as soon as the screen is free.
    ASSERT_TRUE(FramesUntil([&] { return !Sdk().fullScreenAd(); }));
    EXPECT_EQ(t->heard.back(), "closed");
}

// ---- banners ----

TEST_F(AdsSdkTest, ABannerIsDisplayedOnceLoadedUntilDestroyed) {
    auto banner = engine::BannerView::Create("strip", AdSize::SmartBanner, AdPosition::Bottom);
    Strings heard;
    banner->OnAdLoaded.Add([&] { heard.push_back("loaded"); });
    banner->OnAdImpression.Add([&] { heard.push_back("impression"); });
    banner->LoadAd({});
    // Asking for the load is not enough: the banner is listed once its load has been answered.
    EXPECT_TRUE(Sdk().banners().empty());
    Frames(1);
    EXPECT_EQ(heard, (Strings{"loaded", "impression"}));
    ASSERT_EQ(Sdk().banners().size(), 1u);
    EXPECT_EQ(Sdk().banners()[0].unitId, "strip");
    EXPECT_EQ(Sdk().banners()[0].size, AdSize::SmartBanner);
    EXPECT_EQ(Sdk().banners()[0].position, AdPosition::Bottom);
    auto load = world->trace().EventsNamed("ad").at(0);
    EXPECT_EQ(load["size"], "SmartBanner");
    EXPECT_EQ(load["position"], "Bottom");

    banner->Destroy();
    // The strip leaves the list within the call, with no frame needed.
    EXPECT_TRUE(Sdk().banners().empty());
}

TEST_F(AdsSdkTest, ABannerThatFailsOrIsDestroyedWhileLoadingNeverShows) {
    Sdk().SetUnitBehaviour("strip-fail", testing_support::Behaviour(engine::LoadOutcome::NoFill));
    auto failing = engine::BannerView::Create("strip-fail", AdSize::Banner, AdPosition::Top);
    auto hidden = engine::BannerView::Create("strip", AdSize::MediumRectangle, AdPosition::Center);
    int loaded = 0;
    hidden->OnAdLoaded.Add([&] { ++loaded; });
    failing->LoadAd({});
    hidden->LoadAd({});
    // Destroyed before a frame could answer its load, so the answer that was due must neither list
    // the banner nor raise OnAdLoaded.
    hidden->Destroy();
    Frames(2);
    EXPECT_TRUE(Sdk().banners().empty());
    EXPECT_EQ(loaded, 0);
}

}  // namespace
