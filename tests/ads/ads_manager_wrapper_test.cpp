/*
 * Checks the ad manager on its own, with a simulated network in place of a real one. MakeAds
 * builds the manager and its controllers, initialize asks the SDK to start, and frames are then
 * run so that the answer, the preloads and the opening of the InitSucceded gate can follow. The
 * tests judge the outcome by the trace of ad calls, the log lines and the banners the SDK holds.
 * Full-screen ads and availability need the gate open and ads not removed, while the ordinary
 * banner works before start-up.
 */
#include "ads/ads_manager_wrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_fixture.h"

namespace {
using engine::Ref;
using game::AdPosition;
using game::AdSize;
using game::AdsManagerWrapper;
using testing_support::AdsSetup;
using testing_support::Strings;

using AdsManagerTest = testing_support::AdsGameTest;

// Counts exact matches of the whole line. The cast turns the signed result of std::count into the
// int that the tests compare with.
int Count(const Strings& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// ---- registration and the log ----

TEST_F(AdsManagerTest, LogLinesCarryThePrefixWithNoSeparator) {
    AdsManagerWrapper& ads = MakeAds();
    ads.Log("Init Called");
    // Reads the raw log, because AdsLines strips the prefix that is being checked here.
    EXPECT_EQ(LogLines().back(), "VeltroInit Called");
}

// The manager is made inside a scene so that loading the next scene would normally destroy it
// along with the rest.
TEST_F(AdsManagerTest, TheFirstManagerIsTheInstanceAndSurvivesSceneLoadsALaterOneGoes) {
    world->scenes().Register("Consent", 0, [this] { MakeAds(); });
    world->scenes().Register("Main", 2, [] { engine::CreateGameObject("Level"); });
    EXPECT_FALSE(AdsManagerWrapper::Instance);
    world->LoadSceneNow("Consent");
    // Held as a Ref, which turns false when the object is destroyed, whereas a plain reference
    // would dangle.
    Ref<AdsManagerWrapper> first = AdsManagerWrapper::Instance.get();
    ASSERT_TRUE(first);

    // Unlike LoadSceneNow, this load is carried out in the next frame.
    world->LoadScene("Main");
    Frames(1);
    EXPECT_TRUE(first) << "the ad manager survives the load";
    EXPECT_TRUE(first->_inter) << "and so do its controllers";

    // Wrapped at once, since the new object is gone one frame later and may not be touched
    // directly after that.
    Ref<AdsManagerWrapper> second(MakeAds());
    Frames(1);
    EXPECT_FALSE(second) << "a second manager destroys its own object";
    EXPECT_TRUE(AdsManagerWrapper::Instance.get() == first);
}

// ---- start-up ----

struct StartupCase {
    std::string name;
    // Whether each controller is active; an inactive one is neither loaded nor waited for.
    bool inter, rewarded, appOpen;
    // Frames after the SDK's answer at which each preload starts, and when the gate opens.
    std::vector<std::pair<std::string, int>> loads;
    // Counted in frames from the SDK's answer, like the loads.
    int readyAfter;
};

class Startup : public testing_support::AdsGameTest,
                public testing::WithParamInterface<StartupCase> {};

// Twelve frames make a fifth of a second. A wait follows the interstitial and the rewarded load
// but not the app-open load, so with all three active the loads fall on frames 0, 12 and 24 and
// the gate opens on 24.
TEST_P(Startup, PreloadsTheActiveUnitsAFifthOfASecondApartThenOpensTheGate) {
    const StartupCase& c = GetParam();
    AdsSetup setup;
    setup.interActive = c.inter;
    setup.rewardedActive = c.rewarded;
    setup.appOpenActive = c.appOpen;
    AdsManagerWrapper& ads = MakeAds(setup);
    ads.initialize(false);
    std::optional<std::uint64_t> readyFrame;
    // Advances one frame at a time and stops at the first one with the gate open, so that the
    // exact frame is known. Sixty frames leave ample room for the longest case, which needs 24
    // after the answer.
    for (int i = 0; i < 60 && !readyFrame; ++i) {
        Frames(1);
        if (ads.InitSucceded)
            readyFrame = Frame();
    }
    // Times are measured from the SDK's answer and not from the call to initialize, so the delay
    // of the answer itself does not matter.
    auto answered = FrameOf("ad_event", {{"event", "initialized"}});
    ASSERT_TRUE(answered && readyFrame);
    EXPECT_EQ(*readyFrame - *answered, static_cast<std::uint64_t>(c.readyAfter));

    std::vector<std::pair<std::string, int>> loads;
    for (const auto& line : world->trace().EventsNamed("ad")) {
        if (line["call"] == "load") {
            // The trace line carries its frame number, which is turned into an offset from the
            // answer.
            loads.emplace_back(line["format"].get<std::string>(),
                               static_cast<int>(line["f"].get<std::uint64_t>() - *answered));
        }
    }
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(AdsLines().front(), "Init Called");
    EXPECT_EQ(Count(AdsLines(), "Init Success"), 1);
}

// InterstitialOnly opens on frame 12 because the wait after its load runs even when nothing is
// left to load. AppOpenOnly and None have no such wait and open on the frame of the answer.
INSTANTIATE_TEST_SUITE_P(
    ActiveUnits, Startup,
    testing::Values(
        StartupCase{
            "All", true, true, true, {{"interstitial", 0}, {"rewarded", 12}, {"app_open", 24}}, 24},
        StartupCase{"NoInterstitial", false, true, true, {{"rewarded", 0}, {"app_open", 12}}, 12},
        StartupCase{"InterstitialOnly", true, false, false, {{"interstitial", 0}}, 12},
        StartupCase{"AppOpenOnly", false, false, true, {{"app_open", 0}}, 0},
        StartupCase{"None", false, false, false, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsManagerTest, EachAdapterIsReportedWithoutThePrefixBeforeStartUpBegins) {
    // Has to come before initialize, whose answer reports these states.
    Sdk().SetAdapters(
        {{"Alpha", engine::AdapterState::Ready}, {"Beta", engine::AdapterState::NotReady}});
    AdsManagerWrapper& ads = MakeAds();
    InitializeAds(ads);
    // The full log is needed because AdsLines would drop the adapter lines, which have no prefix.
    Strings lines = LogLines();
    auto alpha = std::find(lines.begin(), lines.end(), "Adapter: Alpha is initialized.");
    // Each position is checked against the end before it is read. The three lines must follow one
    // another directly, with nothing logged in between.
    ASSERT_NE(alpha, lines.end());
    ASSERT_NE(alpha + 1, lines.end());
    EXPECT_EQ(*(alpha + 1), "Adapter: Beta not ready.");
    ASSERT_NE(alpha + 2, lines.end());
    EXPECT_EQ(*(alpha + 2), "VeltroInit Success");
}

// Nothing guards against a repeated call: two start-up routines run side by side, so the loads
// come in pairs, one from each routine.
TEST_F(AdsManagerTest, InitialisingTwiceRunsTheAdapterLinesStartUpAndLoadsTwice) {
    AdsManagerWrapper& ads = MakeAds();
    ads.initialize(false);
    ads.initialize(false);
    Seconds(1);
    EXPECT_TRUE(ads.InitSucceded);
    EXPECT_EQ(Count(AdsLines(), "Init Called"), 2);
    EXPECT_EQ(Count(AdsLines(), "Init Success"), 2);
    EXPECT_EQ(Count(LogLines(), "Adapter: SimulatedAdNetwork is initialized."), 2);
    EXPECT_EQ(CallsNamed("load"),
              (Strings{"interstitial inter-a", "interstitial inter-a", "rewarded video-a",
                       "rewarded video-a", "app_open open-a", "app_open open-a"}));

    // The third call adds its own three loads to the six already made, which gives nine, even
    // though the gate is already open.
    ads.initialize(false);  // once more, after start-up has finished
    Seconds(1);
    EXPECT_EQ(Count(AdsLines(), "Init Success"), 3);
    EXPECT_EQ(CallsNamed("load").size(), 9u);
}

// A list of test devices and whether it should lead to a configuration call.
struct DeviceCase {
    Strings ids;
    bool configured;
};

class TestDevices : public testing_support::AdsGameTest,
                    public testing::WithParamInterface<DeviceCase> {};

TEST_P(TestDevices, AreAppliedAfterTheInitialisationRequestWhenThereAreAny) {
    AdsSetup setup;
    setup.testDeviceIds = GetParam().ids;
    // No frame is run after this, so both requests must be made within initialize itself.
    MakeAds(setup).initialize(false);
    const Strings expected = GetParam().configured
                                 ? Strings{"initialize ", "set_request_configuration "}
                                 : Strings{"initialize "};
    EXPECT_EQ(Calls(false), expected);
    // With an empty list the SDK keeps its empty default, since no configuration is sent.
    EXPECT_EQ(Sdk().requestConfiguration().testDeviceIds,
              GetParam().configured ? GetParam().ids : Strings{});
}

INSTANTIATE_TEST_SUITE_P(Lists, TestDevices,
                         testing::Values(DeviceCase{{}, false}, DeviceCase{{"device-1"}, true},
                                         DeviceCase{{"device-1", "device-2"}, true}));

TEST_F(AdsManagerTest, AManagerGoneBeforeTheAnswerIgnoresIt) {
    AdsManagerWrapper& ads = MakeAds();
    // The request and the destruction happen in the same Update, so the answer finds the manager
    // gone. The ads reference must not be used after this has run.
    InNextUpdate([&] {
        ads.initialize(false);
        engine::Destroy(ads.gameObject());
    });
    Seconds(1);
    EXPECT_EQ(Count(AdsLines(), "Init Success"), 0);
    EXPECT_EQ(Count(LogLines(), "Adapter: SimulatedAdNetwork is initialized."), 0);
    EXPECT_TRUE(CallsNamed("load").empty());
}

// ---- the gate ----

struct GatedCall {
    // One public call that the gate controls, in a form the test can run without knowing which
    // call it is.
    std::string name;
    // Runs the call; true when it reached an ad (a show, or an availability of true).
    std::function<bool(AdsManagerWrapper&, const std::function<Strings()>&)> run;
};

// A combination of the two conditions, and whether calls should pass under it.
struct GateState {
    std::string name;
    bool initialised;
    int removeAds;
    bool open;
};

// The show calls return nothing, so success is read from the trace through shows, which is
// evaluated after the call. The availability calls give their own answer.
const GatedCall kGatedCalls[] = {
    {"ShowInterstitial",
     [](AdsManagerWrapper& a, const auto& shows) {
         a.ShowInterstitial();
         return !shows().empty();
     }},
    {"ShowRewardedVideo",
     [](AdsManagerWrapper& a, const auto& shows) {
         a.ShowRewardedVideo([] {});
         return !shows().empty();
     }},
    {"ShowRewardedInterStitial",
     [](AdsManagerWrapper& a, const auto& shows) {
         a.ShowRewardedInterStitial([] {});
         return !shows().empty();
     }},
    {"ShowAppOpen",
     [](AdsManagerWrapper& a, const auto& shows) {
         a.ShowAppOpen();
         return !shows().empty();
     }},
    {"IsInterstitialAvailable",
     [](AdsManagerWrapper& a, const auto&) { return a.IsInterstitialAvailable(); }},
    {"IsRewardedVideoAvailable",
     [](AdsManagerWrapper& a, const auto&) { return a.IsRewardedVideoAvailable(); }},
};

// Just the value 1 counts as ads removed; 2 leaves the gate open. Missing initialisation closes it
// whatever the stored value is.
const GateState kGateStates[] = {
    {"Open", true, 0, true},
    {"OtherRemoveAdsValue", true, 2, true},
    {"AdsRemoved", true, 1, false},
    {"NotInitialised", false, 0, false},
    {"NotInitialisedAndRemoved", false, 1, false},
};

class Gate : public testing_support::AdsGameTest,
             public testing::WithParamInterface<std::tuple<GatedCall, GateState>> {};

TEST_P(Gate, ClosedCallsDoNothingAtAllOpenOnesReachTheLoadedAd) {
    const auto& [call, state] = GetParam();
    AdsManagerWrapper& ads = MakeAds();
    // Ads are loaded through the controllers directly, which the gate does not cover. A closed
    // gate is therefore the sole reason why a call could fail to reach an ad.
    ads._inter->LoadAd();
    ads._rewarded->LoadAd();
    ads._appOpen->LoadAd();
    ads._rewardInter->LoadAd();
    Frames(1);
    // Written by hand instead of running initialize, so that every state can be set up without the
    // preloads adding lines to the trace.
    ads.InitSucceded = state.initialised;
    RemoveAds(state.removeAds);
    // Taken after the loads, so that any further line must come from the call under test.
    const size_t callsBefore = world->trace().EventsNamed("ad").size();

    const bool reached = call.run(ads, [this] { return CallsNamed("show"); });
    EXPECT_EQ(reached, state.open);
    if (!state.open) {
        // Compares the count of all ad calls and not just shows, since a refused call might still
        // start a load.
        EXPECT_EQ(world->trace().EventsNamed("ad").size(), callsBefore)
            << "a closed gate asks nothing of the SDK";
    }
}

// Six calls in five states make thirty tests, with names such as ShowInterstitial_AdsRemoved.
INSTANTIATE_TEST_SUITE_P(CallsAndStates, Gate,
                         testing::Combine(testing::ValuesIn(kGatedCalls),
                                          testing::ValuesIn(kGateStates)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

// ---- banners ----

TEST_F(AdsManagerTest, OnlyTheFirstBannerRequestOfARunCountsEvenBeforeStartUp) {
    AdsManagerWrapper& ads = MakeAds();
    ads.ShowBanner(AdPosition::Bottom, AdSize::SmartBanner);
    EXPECT_EQ(CallsNamed("load"), Strings{"banner banner-a"}) << "not gated on start-up";
    Frames(1);
    // Must hold before the element is read by index below.
    ASSERT_EQ(Sdk().banners().size(), 1u);
    EXPECT_EQ(Sdk().banners()[0].position, AdPosition::Bottom);
    EXPECT_EQ(Sdk().banners()[0].size, AdSize::SmartBanner);

    // Asks for another position and size, so that a second request which did get through would be
    // noticeable.
    ads.ShowBanner(AdPosition::Top, AdSize::Banner);
    Frames(1);
    EXPECT_EQ(CallsNamed("load"), Strings{"banner banner-a"});
    EXPECT_EQ(Sdk().banners().size(), 1u);

    InitializeAds(ads);
    ads.HideBanner();
    EXPECT_TRUE(Sdk().banners().empty());
    ads.ShowBanner(AdPosition::Bottom, AdSize::SmartBanner);
    Frames(1);
    EXPECT_TRUE(Sdk().banners().empty()) << "hiding does not allow a second banner";
    // Counted by name, because start-up has meanwhile added loads of other formats to the list.
    EXPECT_EQ(Count(CallsNamed("load"), "banner banner-a"), 1);
}

struct EarlyHideCase {
    std::string name;
    int framesBeforeHide;  // 0: while the banner still loads
};

class EarlyHide : public testing_support::AdsGameTest,
                  public testing::WithParamInterface<EarlyHideCase> {};

// The banner needs no start-up to load, so a hide before start-up must reach it too.
TEST_P(EarlyHide, HidesTheBannerTheFirstRequestPutUpBeforeStartUp) {
    AdsManagerWrapper& ads = MakeAds();
    ads.ShowBanner(AdPosition::Bottom, AdSize::SmartBanner);
    // With 0 no frame runs at all, so the hide arrives while the load is still under way.
    Frames(GetParam().framesBeforeHide);
    // Confirms that the hide below really is made before start-up.
    ASSERT_FALSE(ads.InitSucceded);
    ads.HideBanner();
    // Gives the load time to finish: a banner hidden while loading must not come up afterwards.
    Frames(2);
    EXPECT_TRUE(Sdk().banners().empty());
    EXPECT_EQ(Count(CallsNamed("load"), "banner banner-a"), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, EarlyHide,
                         testing::Values(EarlyHideCase{"WhileLoading", 0},
                                         EarlyHideCase{"OnceUp", 1}),
                         [](const auto& info) { return info.param.name; });

// Differs from the ordinary banner in two ways: the manager's show call does nothing, and its hide
// call waits for start-up.
TEST_F(AdsManagerTest, TheRectangleBannerIsNeverShownAndHiddenOnlyAfterStartUp) {
    AdsManagerWrapper& ads = MakeAds();
    ads.ShowRectBanner(AdPosition::Bottom, AdSize::MediumRectangle);
    ads.ShowCpinterstitial();
    EXPECT_TRUE(Calls().empty()) << "neither has a showing step";

    // Put one up by hand to see the hide reach it.
    ads._rectBanner->ShowAd(AdPosition::Center, AdSize::MediumRectangle);
    Frames(1);
    ads.HideRectBanner();
    // The hide call was made one line earlier with the gate closed, so the banner is still there;
    // the same call works after InitializeAds.
    EXPECT_EQ(Sdk().banners().size(), 1u) << "before start-up the hide is ignored";
    InitializeAds(ads);
    ads.HideRectBanner();
    EXPECT_TRUE(Sdk().banners().empty());
}

}  // namespace
