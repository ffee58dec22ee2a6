/*
 * Tests the countdown panel that comes before a rewarded interstitial, together with the ad
 * manager's handler that opens it. The handler opens the panel only when the gate is open and an
 * ad is held; otherwise it shows a notice, starts a load or offers an interstitial. Once open, the
 * panel counts five seconds, closes and asks for the ad, while Nothanks ends the count early. The
 * fixture counts the rewards paid, and the tests move time on by frames or seconds.
 */
#include "ads/rewarded_inter_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/ads_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
using game::AdsManagerWrapper;
using game::RewardedInterPanel;
using testing_support::Strings;

// An initialised ad manager holding a loaded rewarded interstitial, with a closed countdown
// panel of two bare labels.
class CountdownTest : public testing_support::AdsGameTest {
protected:
    // The object is switched off before the panel component goes on, so no count runs until the
    // handler opens it with both labels in place. Start-up comes before the load, since the
    // handler turns an uninitialised manager away.
    void SetUp() override {
        ads = &MakeAds();
        engine::GameObject& object = engine::CreateGameObject("Panel", &ads->transform());
        object.SetActive(false);
        panel = &object.AddComponent<RewardedInterPanel>();
        panel->msg = Label(object, "msg");
        panel->RewardMsg = Label(object, "RewardMsg");
        ads->RewardPanel = *panel;
        InitializeAds(*ads);
        LoadRewardedInterstitial();
    }

    void LoadRewardedInterstitial() {
        ads->_rewardInter->LoadAd();
        Frames(1);
        // Called from SetUp, a failure here makes gtest skip the test body, so no test runs
        // without a held ad.
        ASSERT_TRUE(ads->_rewardInter->adView());
    }
    // Each reward paid adds one to the counter, so a test can tell none, one and two apart.
    void Open(bool noThanksAd = true) {
        ads->ShowRewardedInterStitialHandler([this] { ++rewards; }, "Double gold", noThanksAd);
    }
    bool IsOpen() const { return panel->gameObject().activeSelf(); }
    std::string Line() const { return panel->msg->text(); }

    AdsManagerWrapper* ads = nullptr;
    RewardedInterPanel* panel = nullptr;
    int rewards = 0;

private:
    static engine::Text& Label(engine::GameObject& parent, const std::string& name) {
        return engine::CreateUiObject(name, &parent.transform())
            .gameObject()
            .AddComponent<engine::Text>();
    }
};

TEST_F(CountdownTest, CountsFiveRealSecondsThenAsksForTheAdWhileTimeIsStopped) {
    // With the scale at zero, a count based on scaled time would stay at 5 for ever.
    engine::Time::SetTimeScale(0);
    Open();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(panel->RewardMsg->text(), "Double gold");
    Strings lines{Line()};
    // 300 frames make five seconds at 60 frames a second, so the panel is still open after frame
    // 299 and closed after frame 300.
    for (int frame = 1; frame <= 300; ++frame) {
        Frames(1);
        // About sixty frames share one text, so only changes are kept. A closed panel is not read,
        // as its label may still hold an old line.
        if (IsOpen() && Line() != lines.back())
            lines.push_back(Line());
        if (frame == 299) {
            EXPECT_TRUE(IsOpen()) << "still counting just before five seconds";
            EXPECT_TRUE(CallsNamed("show").empty());
        }
    }
    EXPECT_EQ(lines,
              (Strings{"Ads Starting in 5 sec", "Ads Starting in 4 sec", "Ads Starting in 3 sec",
                       "Ads Starting in 2 sec", "Ads Starting in 1 sec"}));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CallsNamed("show"), Strings{"rewarded_interstitial ri-a"});
    // One frame opens the ad and the next brings the grant and runs the reward.
    Frames(2);
    EXPECT_EQ(rewards, 1) << "the caller's reward reaches it through the controller";
}

// The parameter is the handler's noThanksAd argument.
class Decline : public CountdownTest, public testing::WithParamInterface<bool> {};

TEST_P(Decline, AfterTwoSecondsStopsTheCountAndOffersAnInterstitialOnlyWhenAsked) {
    const bool noThanksAd = GetParam();
    Open(noThanksAd);
    Seconds(2);
    EXPECT_EQ(Line(), "Ads Starting in 3 sec");
    panel->Nothanks();
    EXPECT_FALSE(IsOpen());
    // Three seconds were left, so six are enough for a count that was still running to end in a
    // show.
    Seconds(6);
    EXPECT_EQ(Line(), "Ads Starting in 3 sec") << "no further countdown line";
    EXPECT_EQ(CallsNamed("show"), noThanksAd ? Strings{"interstitial inter-a"} : Strings{});
    EXPECT_EQ(rewards, 0);

    // The rewarded ad was never shown and is still held, so the handler can open the panel again.
    // Starting at 5 instead of 3 shows that Nothanks reset the count.
    Open(noThanksAd);
    EXPECT_EQ(Line(), "Ads Starting in 5 sec") << "the count was reset";
}

INSTANTIATE_TEST_SUITE_P(NoThanksAd, Decline, testing::Bool());

TEST_F(CountdownTest, EachOpeningAfterAFullCountStartsAtFive) {
    Open();
    Seconds(5);
    ASSERT_FALSE(IsOpen());
    Frames(2);  // the shown ad closes; the next one has been loading since the show
    ASSERT_TRUE(ads->_rewardInter->adView());
    Open();
    EXPECT_EQ(Line(), "Ads Starting in 5 sec");
    Seconds(5);
    // One show for each full count. A count left at zero by the first opening would already have
    // failed the line check above.
    EXPECT_EQ(CallsNamed("show").size(), 2u);
}

TEST_F(CountdownTest, ClosedByAnythingElseTheCountResumesWhereItStopped) {
    Open();
    Seconds(2);
    // Closing the object directly skips Nothanks and its reset. Two seconds were counted, the
    // three spent closed are not, so the panel reopens at 5 - 2 = 3.
    panel->gameObject().SetActive(false);
    Seconds(3);
    Open();
    EXPECT_EQ(Line(), "Ads Starting in 3 sec");
}

TEST_F(CountdownTest, AdsRemovedDuringTheCountEndItInNothing) {
    Open();
    // The flag is set after the handler has passed its gate, so the check that stops the ad has to
    // come when the count ends.
    RemoveAds(1);
    Seconds(5);
    EXPECT_FALSE(IsOpen());
    Frames(3);
    EXPECT_TRUE(CallsNamed("show").empty());
    EXPECT_EQ(rewards, 0);
}

// The gate needs both a finished start-up and ads not removed. The rows close each half alone,
// then both.
struct ClosedGateCase {
    std::string name;
    bool initialised;
    int removeAds;
};

class HandlerWithTheGateClosed : public CountdownTest,
                                 public testing::WithParamInterface<ClosedGateCase> {};

// A countdown here could only end in no ad and no reward, so the notice shows instead.
TEST_P(HandlerWithTheGateClosed, ShowsTheNoticeAndStartsNoCountdown) {
    engine::GameObject& notice = engine::CreateGameObject("Notice");
    notice.SetActive(false);
    ads->adNot_Available = notice;
    ads->InitSucceded = GetParam().initialised;
    RemoveAds(GetParam().removeAds);
    // SetUp has already made SDK calls, so the test compares against the count at this point
    // instead of zero.
    const size_t callsBefore = world->trace().EventsNamed("ad").size();
    Open();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(notice.activeSelf());
    Seconds(6);
    EXPECT_EQ(world->trace().EventsNamed("ad").size(), callsBefore) << "nothing loads or shows";
    EXPECT_EQ(rewards, 0);
}

INSTANTIATE_TEST_SUITE_P(States, HandlerWithTheGateClosed,
                         testing::Values(ClosedGateCase{"AdsRemoved", true, 1},
                                         ClosedGateCase{"BeforeStartUp", false, 0},
                                         ClosedGateCase{"Both", false, 1}),
                         [](const auto& info) { return info.param.name; });

// What the handler should do when no rewarded ad is held. loads and shows list only the calls made
// by the handler itself, not those of the preparation.
struct NotLoadedCase {
    std::string name;
    bool loadUnderWay;
    bool noThanksAd;
    Strings loads;
    Strings shows;
};

class HandlerWithoutAnAd : public CountdownTest,
                           public testing::WithParamInterface<NotLoadedCase> {};

TEST_P(HandlerWithoutAnAd, KeepsThePanelClosedLoadsUnlessLoadingAndMayOfferAnInterstitial) {
    const NotLoadedCase& c = GetParam();
    // Showing the held ad starts the next load: one that never ends, or one that fails.
    ads->_rewardInter->AdUnitID = {c.loadUnderWay ? "ri-slow" : "ri-fail"};
    Sdk().SetUnitBehaviour("ri-fail", testing_support::Behaviour(engine::LoadOutcome::NoFill));
    // The delay outlasts the test, so this load is still under way when the handler is called.
    if (c.loadUnderWay)
        Sdk().SetLoadDelay(600);
    ads->_rewardInter->ShowAd(nullptr);
    // Enough for the failing load to end, which leaves the controller idle in that case.
    Frames(2);
    ASSERT_FALSE(ads->_rewardInter->adView());
    const Strings loadsBefore = CallsNamed("load");
    const Strings showsBefore = CallsNamed("show");

    ads->ShowRewardedInterStitialHandler(nullptr, "", c.noThanksAd);
    EXPECT_FALSE(IsOpen());
    const Strings loads = CallsNamed("load");
    const Strings shows = CallsNamed("show");
    // The call list only grows, so cutting off its earlier length leaves what the handler added.
    // The cast gives the iterator a signed offset.
    EXPECT_EQ(Strings(loads.begin() + static_cast<long>(loadsBefore.size()), loads.end()), c.loads);
    EXPECT_EQ(Strings(shows.begin() + static_cast<long>(showsBefore.size()), shows.end()), c.shows);
}

// An idle controller gets one new load, while one already loading gets none. The interstitial
// depends on noThanksAd alone, whichever state the load is in.
INSTANTIATE_TEST_SUITE_P(
    States, HandlerWithoutAnAd,
    testing::Values(NotLoadedCase{"IdleOfferingInterstitial",
                                  false,
                                  true,
                                  {"rewarded_interstitial ri-fail"},
                                  {"interstitial inter-a"}},
                    NotLoadedCase{"Idle", false, false, {"rewarded_interstitial ri-fail"}, {}},
                    NotLoadedCase{
                        "LoadingOfferingInterstitial", true, true, {}, {"interstitial inter-a"}},
                    NotLoadedCase{"Loading", true, false, {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CountdownTest, TheLogLabelShowsTheLastLineWithoutThePrefix) {
    engine::Text& label = engine::CreateUiObject("AdsLog", &ads->transform())
                              .gameObject()
                              .AddComponent<engine::Text>();
    ads->_log = label;
    ads->Log("Init Called");
    EXPECT_EQ(label.text(), "Init Called");
    // The log gets the prefix and the label does not, so a change to one text must leave the other
    // as it is.
    EXPECT_EQ(LogLines().back(), "VeltroInit Called");
    ads->_inter->ShowAd();
    EXPECT_EQ(label.text(), "Inter Show Called") << "the controllers' lines reach it too";
}

}  // namespace
