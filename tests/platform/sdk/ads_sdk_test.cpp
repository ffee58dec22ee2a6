/*
 * Checks the simulated ad network up to the point of showing: initialisation, loads,
 * personalisation, app state and the raising of notifications. Calls are traced when they are
 * made, but answers come at the start of a later frame, so a test typically makes its calls,
 * checks that nothing has been heard, then runs frames. Delays pass in real time unless
 * KeepTimeByFrames is called. The fixture sets them to zero, and a test that needs a wait sets its
 * own; 600 s serves for an answer that must not arrive while the test runs.
 */
#include "platform/sdk/ads_sdk.h"

#include <gtest/gtest.h>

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
using engine::AdPersonalization;
using engine::AdPosition;
using engine::AdRequest;
using engine::AdSize;
using engine::AppState;
using engine::LoadOutcome;
using testing_support::Load;
using testing_support::Rewards;
using testing_support::Show;
using Strings = std::vector<std::string>;

using AdsSdkTest = testing_support::AdsWorldTest;

// ---- initialisation ----

TEST_F(AdsSdkTest, InitialisationAnswersOnceAtAFrameStartWithTheAdapters) {
    Sdk().SetAdapters({{"Alpha", AdapterState::Ready}, {"Beta", AdapterState::NotReady}});
    std::vector<engine::InitializationStatus> answers;
    std::thread::id answeredOn;
    Sdk().Initialize(AdPersonalization::Personalized,
                     [&](const engine::InitializationStatus& status) {
                         answers.push_back(status);
                         answeredOn = std::this_thread::get_id();
                     });
    // Even after Settle nobody has been answered and the network does not yet count as
    // initialised: delivery belongs to the frame.
    Sdk().Settle();
    EXPECT_TRUE(answers.empty()) << "answered before a frame";
    EXPECT_FALSE(Sdk().initialized());
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (engine::InitializationStatus{{"Alpha", AdapterState::Ready},
                                                        {"Beta", AdapterState::NotReady}}));
    // The callback ran on the thread that runs the frames, so it needs no lock to write to the
    // test's variables.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(Sdk().initialized());
    Frames(5);
    EXPECT_EQ(answers.size(), 1u);
    // Initialising has neither format nor unit. Both are empty in the trace, which leaves just the
    // two joining spaces after the call's name.
    EXPECT_EQ(Calls(), Strings{"initialize  "});
    auto traced = world->trace().EventsNamed("ad_event");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["adapters"]["Beta"], "NotReady");
}

TEST_F(AdsSdkTest, InitialisingAgainAnswersEveryCallerButInitialisesOnce) {
    Sdk().SetInitializationDelay(0.02);
    Strings answers;
    Sdk().Initialize(AdPersonalization::Personalized,
                     [&](const auto&) { answers.push_back("first"); });
    // The first run is still waiting out its 0.02 s, so this caller joins it and is answered
    // together with it, in the order of the calls.
    Sdk().Initialize(AdPersonalization::Personalized,
                     [&](const auto&) { answers.push_back("while running"); });
    ASSERT_TRUE(FramesUntil([&] { return Sdk().initialized(); }));
    EXPECT_EQ(answers, (Strings{"first", "while running"}));

    // A call after completion does not wait the delay again.
    Sdk().SetInitializationDelay(600);
    Sdk().Initialize(AdPersonalization::Personalized,
                     [&](const auto&) { answers.push_back("after"); });
    // Had the third call started a new run, it would now be waiting 600 s and its answer would be
    // missing after this single frame.
    Frames(1);
    EXPECT_EQ(answers, (Strings{"first", "while running", "after"}));
}

TEST_F(AdsSdkTest, AWorldEndingDuringInitialisationNeitherAnswersNorWaits) {
    Sdk().SetInitializationDelay(600);
    bool answered = false;
    Sdk().Initialize(AdPersonalization::Personalized, [&](const auto&) { answered = true; });
    Frames(10);
    EXPECT_EQ(Sdk().pendingJobs(), 1);
    // Ending the world has to abandon the job, since waiting for it would hold the test for ten
    // minutes. The flag is still alive here, so a callback made during the teardown would show.
    world.reset();
    EXPECT_FALSE(answered);
}

TEST_F(AdsSdkTest, TheRequestConfigurationIsKeptAndTraced) {
    Sdk().SetRequestConfiguration({{"device-a", "device-b"}});
    EXPECT_EQ(Sdk().requestConfiguration().testDeviceIds, (Strings{"device-a", "device-b"}));
    auto traced = world->trace().EventsNamed("ad");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["call"], "set_request_configuration");
    // The trace carries the number of test devices, here 2 for the two ids.
    EXPECT_EQ(traced[0]["test_devices"], 2);
}

// ---- misuse ----

TEST_F(AdsSdkTest, MisuseIsRefusedWithAMessage) {
    EXPECT_THROW(engine::InterstitialAd::Create(""), std::invalid_argument);
    EXPECT_THROW(Sdk().SetLoadDelay(-1), std::invalid_argument);
    // A duration can also be too long: 1e9 s is refused with the same exception as a negative
    // delay.
    EXPECT_THROW(Sdk().SetShowDuration(1e9), std::invalid_argument);
    EXPECT_THROW(
        Sdk().SetUnitBehaviour("unit", testing_support::Behaviour(LoadOutcome::Fill, -0.5)),
        std::invalid_argument);
    EXPECT_THROW(Sdk().Initialize(AdPersonalization::Personalized, nullptr), std::invalid_argument);

    auto ad = engine::InterstitialAd::Create("unit");
    ad->LoadAd({});
    // The first load is still unanswered here. An ad whose load has failed may be loaded again, as
    // the handler test at the end does.
    EXPECT_THROW(ad->LoadAd({}), std::logic_error) << "an ad loads once";

    std::string offThread;
    // The exception must be caught inside the thread, because one that escaped it would end the
    // process. The join comes before the text is read, so the two threads do not use offThread at
    // the same time.
    std::thread([&] {
        try {
            Sdk().Initialize(AdPersonalization::Personalized, [](const auto&) {});
        } catch (const std::logic_error& e) {
            offThread = e.what();
        }
    }).join();
    EXPECT_NE(offThread.find("off the game thread"), std::string::npos) << offThread;
}

// ---- loads ----

struct LoadCase {
    AdFormat format;
    // A unit that was never set fills, so the cases without an outcome expect "loaded".
    std::optional<LoadOutcome> outcome;  // none: the unit is never set
    // The line the tracked ad notes: the event, followed by the error code when the load fails.
    std::string answer;
};

class AdLoad : public testing_support::AdsWorldTest,
               public testing::WithParamInterface<LoadCase> {};

TEST_P(AdLoad, AnswersAtTheNextFrameStartAsTheUnitIsSet) {
    const LoadCase& c = GetParam();
    if (c.outcome)
        Sdk().SetUnitBehaviour("unit", testing_support::Behaviour(*c.outcome));
    auto tracked = Load(c.format, "unit");
    Sdk().Settle();
    EXPECT_TRUE(tracked->heard.empty()) << "answered inside the call";
    Frames(1);
    EXPECT_EQ(tracked->heard, Strings{c.answer});
    const std::string format(engine::ToString(c.format));
    // The helper's trace lines leave out the error code, so the event's word is rebuilt from
    // whether the load fills. A NoFill case expects "failed_to_load interstitial unit" there, but
    // "failed_to_load NoFill" from the ad itself.
    const bool fills = c.answer == "loaded";
    EXPECT_EQ(Calls(), Strings{"load " + format + " unit"});
    EXPECT_EQ(Notifications(), Strings{(fills ? "loaded " : "failed_to_load ") + format + " unit"});
    if (c.format == AdFormat::Interstitial || c.format == AdFormat::Rewarded) {
        EXPECT_EQ(tracked->ad->IsLoaded(), fills);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormatsAndOutcomes, AdLoad,
    testing::Values(
        LoadCase{AdFormat::Interstitial, std::nullopt, "loaded"},
        LoadCase{AdFormat::Interstitial, LoadOutcome::NoFill, "failed_to_load NoFill"},
        LoadCase{AdFormat::Rewarded, LoadOutcome::Fill, "loaded"},
        LoadCase{AdFormat::Rewarded, LoadOutcome::Error, "failed_to_load NetworkError"},
        LoadCase{AdFormat::RewardedInterstitial, std::nullopt, "loaded"},
        LoadCase{AdFormat::RewardedInterstitial, LoadOutcome::NoFill, "failed_to_load NoFill"},
        LoadCase{AdFormat::AppOpen, LoadOutcome::Fill, "loaded"},
        LoadCase{AdFormat::AppOpen, LoadOutcome::Error, "failed_to_load NetworkError"}));

TEST_F(AdsSdkTest, LoadsTakeTheUnitsLatencyOrElseTheLoadDelayInRealTime) {
    Sdk().SetLoadDelay(600);
    auto slow = Load(AdFormat::Interstitial, "slow");
    Frames(30);
    EXPECT_TRUE(slow->heard.empty());
    // Thirty frames take far less than 600 s of real time, so the load is still counted as a job
    // under way.
    EXPECT_EQ(Sdk().pendingJobs(), 1);

    // The unit's own 0.02 s takes the place of the 600 s load delay, so this load overtakes the
    // one started before it.
    Sdk().SetUnitBehaviour("quick", testing_support::Behaviour(LoadOutcome::Fill, 0.02));
    auto quick = Load(AdFormat::Interstitial, "quick");
    ASSERT_TRUE(FramesUntil([&] { return !quick->heard.empty(); }));
    EXPECT_EQ(quick->heard, Strings{"loaded"});
    EXPECT_TRUE(slow->heard.empty());
}

struct FrameClockCase {
    double latency;
    int frames;  // from the load to the frame that answers it
};

class FrameClock : public testing_support::AdsWorldTest,
                   public testing::WithParamInterface<FrameClockCase> {};

TEST_P(FrameClock, CountsEachDelayInFramesOfTheWorldsRealTime) {
    // From here the delays are measured in frames, so the counts do not depend on how fast the
    // machine runs them.
    Sdk().KeepTimeByFrames();
    Sdk().SetUnitBehaviour("unit",
                           testing_support::Behaviour(LoadOutcome::Fill, GetParam().latency));
    world->time().timeScale = 0;  // game time stands; the network's clock does not
    auto tracked = Load(AdFormat::Interstitial, "unit");
    const std::uint64_t loadFrame = Frame();
    // The limit lies well above the longest case of 120 frames. Without an answer the loop still
    // ends, and the comparison below fails.
    while (tracked->heard.empty() && Frame() < loadFrame + 600)
        Frames(1);
    EXPECT_EQ(Frame() - loadFrame, static_cast<std::uint64_t>(GetParam().frames));
}

// At 60 frames a second 0.25 s makes 15 frames, 0.5 s makes 30 and 2 s makes 120. A latency of 0
// still takes 1, because an answer waits for a frame start.
INSTANTIATE_TEST_SUITE_P(Latencies, FrameClock,
                         testing::Values(FrameClockCase{0, 1}, FrameClockCase{0.25, 15},
                                         FrameClockCase{0.5, 30}, FrameClockCase{2, 120}));

TEST_F(AdsSdkTest, LoadsStartedTogetherAnswerInOrder) {
    Sdk().SetUnitBehaviour("b-fail", testing_support::Behaviour(LoadOutcome::NoFill));
    auto a = Load(AdFormat::Rewarded, "a");
    auto b = Load(AdFormat::Interstitial, "b-fail");
    auto c = Load(AdFormat::AppOpen, "c");
    // All three loads fall due in this one frame, so the order of their answers can come from the
    // order of the calls alone, across formats and with a failure in the middle.
    Frames(1);
    EXPECT_EQ(Notifications(), (Strings{"loaded rewarded a", "failed_to_load interstitial b-fail",
                                        "loaded app_open c"}));
}

// Until the app says otherwise the network picks nothing from what it knows of the player; each
// initialisation says it again, and each ad keeps what held when its load began.
TEST_F(AdsSdkTest, AdsArePersonalisedOnlyAsTheLatestInitialisationAllowedWhenTheyLoaded) {
    Sdk().SetShowDuration(std::nullopt);
    auto before = Load(AdFormat::Interstitial, "before");
    Sdk().Initialize(AdPersonalization::Personalized, [](const auto&) {});
    // No frame has run since Initialize, so that call is not yet answered when this load begins.
    // The choice takes hold in the call itself, not with its answer.
    auto allowed = Load(AdFormat::Interstitial, "allowed");
    auto banner = engine::BannerView::Create("strip", AdSize::SmartBanner, AdPosition::Bottom);
    banner->LoadAd({});
    Sdk().Initialize(AdPersonalization::NonPersonalized, [](const auto&) {});
    auto refused = Load(AdFormat::Interstitial, "refused");
    // These loads are answered after the second initialisation, yet the earlier ones keep their
    // own setting: a later refusal does not reach back to a load already begun.
    Frames(2);
    EXPECT_EQ(before->ad->personalization(), AdPersonalization::NonPersonalized);
    EXPECT_EQ(allowed->ad->personalization(), AdPersonalization::Personalized);
    EXPECT_EQ(banner->personalization(), AdPersonalization::Personalized);
    EXPECT_EQ(refused->ad->personalization(), AdPersonalization::NonPersonalized);
    ASSERT_EQ(Sdk().banners().size(), 1u);
    EXPECT_EQ(Sdk().banners()[0].personalization, AdPersonalization::Personalized);
    Show(*refused);
    ASSERT_TRUE(Sdk().fullScreenAd());
    EXPECT_EQ(Sdk().fullScreenAd()->personalization, AdPersonalization::NonPersonalized);

    std::vector<bool> traced;
    for (const auto& line : world->trace().EventsNamed("ad")) {
        if (line["call"] == "initialize")
            traced.push_back(line["personalized"]);
    }
    // Both initialisations are traced with their own choice, although the second was made before
    // the first was answered.
    EXPECT_EQ(traced, (std::vector<bool>{true, false}));
}

TEST_F(AdsSdkTest, TheDefaultRequestAddsNothingToTheTraceAndAFilledOneIsRecorded) {
    // The trace is written in the load call itself, so the returned trackers can be dropped and no
    // frame is needed before it is read.
    Load(AdFormat::Interstitial, "plain");
    Load(AdFormat::Interstitial, "targeted", AdRequest{{"racing"}, {{"mood", "fast"}}});
    auto traced = world->trace().EventsNamed("ad");
    ASSERT_EQ(traced.size(), 2u);
    // Empty fields are left out of the line altogether rather than written as empty lists.
    EXPECT_FALSE(traced[0].contains("keywords"));
    EXPECT_FALSE(traced[0].contains("extras"));
    EXPECT_EQ(traced[1]["keywords"], engine::Json::array({"racing"}));
    EXPECT_EQ(traced[1]["extras"]["mood"], "fast");
}

TEST_F(AdsSdkTest, ADestroyedAdReportsNothingAndADroppedOneStillFinishes) {
    auto destroyed = Load(AdFormat::Interstitial, "destroyed");
    // The answer is still outstanding at this point; the frames below must pass without the ad
    // reporting it.
    destroyed->ad->Destroy();

    int droppedLoaded = 0;
    {
        // The block ends the test's own hold on the ad before a frame has run, so the load
        // finishes with nobody here keeping it. The counter stands outside the block because the
        // handler still writes to it afterwards.
        auto dropped = engine::RewardedAd::Create("dropped");
        dropped->OnAdLoaded.Add([&] { ++droppedLoaded; });
        dropped->LoadAd({});
    }
    Frames(2);
    EXPECT_TRUE(destroyed->heard.empty());
    EXPECT_EQ(droppedLoaded, 1) << "the network keeps a loading ad alive";
    EXPECT_EQ(Sdk().pendingJobs(), 0);
}

// ---- app state ----

TEST_F(AdsSdkTest, AppStateChangesArriveAtTheNextFrameStartUntilUnsubscribed) {
    std::vector<AppState> heard;
    auto id = Sdk().SubscribeAppState([&](AppState state) { heard.push_back(state); });
    // Pausing is heard as Background and resuming as Foreground. Neither is heard inside the call,
    // so a frame follows each change before the next is made.
    world->SetApplicationPaused(true);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    world->SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));

    Sdk().UnsubscribeAppState(id);
    world->SetApplicationPaused(true);
    Frames(1);
    // The pause after unsubscribing adds nothing to the two states heard before.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(Calls(), (Strings{"subscribe_app_state  ", "unsubscribe_app_state  "}));
}

// ---- notifications ----

TEST_F(AdsSdkTest, AHandlerDetachedWhileANotificationIsRaisedIsNotCalled) {
    Sdk().SetUnitBehaviour("unit-fail", testing_support::Behaviour(LoadOutcome::NoFill));
    auto ad = engine::InterstitialAd::Create("unit-fail");
    Strings heard;
    // Both ids are declared ahead of the handlers because the first handler captures them by
    // reference. It reads them when the event is raised, and by then Add has filled them in.
    engine::AdEvent<const AdError&>::Id second = 0;
    engine::AdEvent<const AdError&>::Id first = 0;
    first = ad->OnAdFailedToLoad.Add([&](const AdError&) {
        heard.push_back("first");
        // The second handler was attached when this round of calls began, yet removing it now must
        // keep it from being called in the same round. The first then removes itself while it is
        // still running, which must not make the round skip the third.
        ad->OnAdFailedToLoad.Remove(second);
        ad->OnAdFailedToLoad.Remove(first);
    });
    second = ad->OnAdFailedToLoad.Add([&](const AdError&) { heard.push_back("second"); });
    ad->OnAdFailedToLoad.Add([&](const AdError&) { heard.push_back("third"); });
    // A null handler is refused when it is added, so it does not come to light later when the
    // event is raised.
    EXPECT_THROW(ad->OnAdFailedToLoad.Add(nullptr), std::invalid_argument);

    ad->LoadAd({});
    Frames(1);
    EXPECT_EQ(heard, (Strings{"first", "third"}));
    ad->LoadAd({});  // a failed load may be retried
    Frames(1);
    // The retry adds a single "third": both removals hold for later rounds, and the remaining
    // handler stays attached.
    EXPECT_EQ(heard, (Strings{"first", "third", "third"}));
}

}  // namespace
