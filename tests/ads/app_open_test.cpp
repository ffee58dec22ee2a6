/*
 * Checks the app-open controller by sending the application to the background and back, then
 * reading the log and the recorded SDK calls. Each test begins with HoldingAnAd, so one load is
 * already on record when its own steps start. LeaveAndReturn drives the pause and the resume, and
 * AppStateLines picks the controller's state lines out of the log. The ad has to be held before
 * the pause, or the return would have nothing to show.
 */
#include "ads/app_open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/ads_fixture.h"

namespace {
using game::AdsManagerWrapper;
using testing_support::AdsSetup;
using testing_support::Strings;

class AppOpenTest : public testing_support::AdsGameTest {
protected:
    // An ad manager whose app-open controller has started and holds a loaded ad.
    AdsManagerWrapper& HoldingAnAd(bool onFocus) {
        AdsSetup setup;
        setup.onFocus = onFocus;
        AdsManagerWrapper& ads = MakeAds(setup);
        Frames(1);
        ads._appOpen->LoadAd();
        Frames(1);
        // EXPECT rather than ASSERT, because gtest's fatal checks only compile in functions
        // returning void.
        EXPECT_TRUE(ads._appOpen->IsAdAvailable());
        return ads;
    }
    // Each change gets its own frame, so the background notice is out before the foreground one
    // follows.
    void LeaveAndReturn() {
        world->SetApplicationPaused(true);
        Frames(1);
        world->SetApplicationPaused(false);
        Frames(1);
    }
    Strings AppStateLines() const {
        Strings lines;
        for (const auto& line : LogLines()) {
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a prefix test.
            if (line.rfind("App State is ", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }
};

struct ForegroundCase {
    std::string name;
    bool onFocus;
    int removeAds;
    bool initialised;
};

class ReturnToForeground : public AppOpenTest,
                           public testing::WithParamInterface<ForegroundCase> {};

TEST_P(ReturnToForeground, ShowsTheHeldAdWithOnFocusWhateverTheGateSays) {
    const ForegroundCase& c = GetParam();
    AdsManagerWrapper& ads = HoldingAnAd(c.onFocus);
    // The gate changes only after the ad is held, so the load is unaffected and only the return is
    // under test.
    RemoveAds(c.removeAds);
    ads.InitSucceded = c.initialised;
    LeaveAndReturn();
    const Strings lines =
        c.onFocus ? Strings{"App State is Background", "App State is Foreground"} : Strings{};
    EXPECT_EQ(AppStateLines(), lines);
    EXPECT_EQ(CallsNamed("show"), c.onFocus ? Strings{"app_open open-a"} : Strings{});
    // One load comes from HoldingAnAd. With onFocus the show adds a second, without it the count
    // stays at 1.
    EXPECT_EQ(CallsNamed("load").size(), c.onFocus ? 2u : 1u) << "the next one loads after a show";
}

INSTANTIATE_TEST_SUITE_P(States, ReturnToForeground,
                         testing::Values(ForegroundCase{"OnFocus", true, 0, true},
                                         ForegroundCase{"OnFocusAdsRemoved", true, 1, true},
                                         ForegroundCase{"OnFocusNotInitialised", true, 0, false},
                                         ForegroundCase{"NoFocus", false, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AppOpenTest, EveryReturnShowsTheNextHeldAd) {
    HoldingAnAd(true);
    LeaveAndReturn();
    Frames(2);  // the shown ad closes, the next one loads
    LeaveAndReturn();
    EXPECT_EQ(CallsNamed("show"), (Strings{"app_open open-a", "app_open open-a"}));
    EXPECT_EQ(Sdk().shownAds().size(), 2u);
}

TEST_F(AppOpenTest, WithoutOnFocusAShownAdStaysHeldAndNothingReloads) {
    AdsManagerWrapper& ads = HoldingAnAd(false);
    // Shown directly, since without onFocus a return would not show it.
    ads._appOpen->ShowAd();
    Frames(3);
    EXPECT_TRUE(ads._appOpen->IsAdAvailable());
    EXPECT_EQ(CallsNamed("load").size(), 1u);
    EXPECT_EQ(AdsLines().back(), "Open Ad Showed");
}

TEST_F(AppOpenTest, AControllerGoneHearsNoMoreAppStates) {
    AdsManagerWrapper& ads = HoldingAnAd(true);
    engine::Destroy(ads._appOpen->gameObject());
    Frames(1);
    LeaveAndReturn();
    EXPECT_TRUE(AppStateLines().empty());
    // Being the last call on record, it also proves that no show followed the return.
    EXPECT_EQ(Calls(false).back(), "unsubscribe_app_state ");
}

}  // namespace
