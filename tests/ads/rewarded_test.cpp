/*
 * Checks how a reward reaches the caller for both rewarded formats, running the same tests on each
 * through a table of functions. A show takes the caller's action, the SDK's grant raises a flag,
 * and the controller's next Update runs the action. The tests put a mark in the trace when the
 * action runs, which lets them compare its place and frame with the SDK's own events. The last
 * test covers the loading rules of the rewarded interstitial alone.
 */
#include "ads/rewarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/ads_fixture.h"
#include "ads/rewarded_interstitial.h"

// The two rewarded formats hand the reward over the same way.

namespace {
using game::AdsManagerWrapper;
using testing_support::Strings;

// The functions let one test body drive either controller. unit returns the component base, which
// is enough to reach the object and destroy it.
struct RewardedCase {
    std::string name;
    std::function<void(AdsManagerWrapper&)> load;
    std::function<void(AdsManagerWrapper&, std::function<void()>)> show;
    std::function<engine::Component&(AdsManagerWrapper&)> unit;
};

const RewardedCase kRewardedFormats[] = {
    {"Rewarded", [](AdsManagerWrapper& a) { a._rewarded->LoadAd(); },
     [](AdsManagerWrapper& a, std::function<void()> reward) {
         a._rewarded->ShowAd(std::move(reward));
     },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._rewarded; }},
    {"RewardedInterstitial", [](AdsManagerWrapper& a) { a._rewardInter->LoadAd(); },
     [](AdsManagerWrapper& a, std::function<void()> reward) {
         a._rewardInter->ShowAd(std::move(reward));
     },
     [](AdsManagerWrapper& a) -> engine::Component& { return *a._rewardInter; }},
};

class RewardHandOver : public testing_support::AdsGameTest,
                       public testing::WithParamInterface<RewardedCase> {
protected:
    AdsManagerWrapper& LoadedAds() {
        AdsManagerWrapper& ads = MakeAds();
        GetParam().load(ads);
        Frames(1);
        return ads;
    }
    // An action that counts its runs and marks the trace where it ran.
    std::function<void()> Action(int& runs, const std::string& mark) {
        // The counter is captured by reference and must outlive the frames in which the action may
        // run, while the mark is copied.
        return [this, &runs, mark] {
            ++runs;
            world->trace().Emit("reward_action", {{"mark", mark}});
        };
    }
    // Index in the whole trace of the first line matching.
    size_t IndexOf(const std::string& event, const std::string& key, const std::string& value) {
        // An event that is not found gets the length of the trace, so it can never count as
        // earlier than another.
        const auto& events = world->trace().events();
        for (size_t i = 0; i < events.size(); ++i) {
            // Lines carry different keys, and a const JSON object must not be indexed with a key
            // it lacks, so contains comes first.
            if (events[i]["ev"] == event && events[i].contains(key) && events[i][key] == value)
                return i;
        }
        return events.size();
    }
};

TEST_P(RewardHandOver, TheActionRunsOnceInTheFirstUpdateAfterTheGrant) {
    AdsManagerWrapper& ads = LoadedAds();
    int runs = 0;
    GetParam().show(ads, Action(runs, "first"));
    Frames(1);
    EXPECT_EQ(runs, 0) << "opened only";
    Frames(1);
    EXPECT_EQ(runs, 1);
    // Further frames would run the action again if the flag were not cleared.
    Frames(5);
    EXPECT_EQ(runs, 1) << "exactly once per granted reward";

    auto granted = FrameOf("ad_event", {{"event", "reward"}});
    auto ran = FrameOf("reward_action", {{"mark", "first"}});
    // Both are optionals that the next check dereferences, so a missing one has to end the test
    // here.
    ASSERT_TRUE(granted && ran);
    EXPECT_EQ(*ran, *granted) << "the frame whose start delivered the grant";
    // The grant only raised the flag: the action ran after the rest of that frame's
    // notifications, from the controller's Update.
    EXPECT_LT(IndexOf("ad_event", "event", "reward"), IndexOf("ad_event", "event", "closed"));
    EXPECT_LT(IndexOf("ad_event", "event", "closed"), IndexOf("reward_action", "mark", "first"));
}

TEST_P(RewardHandOver, ClosingWithoutTheRewardRunsNothing) {
    // Both units are set, since each format uses only one of them and the other setting changes
    // nothing.
    for (const char* unit : {"video-a", "ri-a"}) {
        Sdk().SetUnitBehaviour(
            unit, testing_support::Behaviour(engine::LoadOutcome::Fill, std::nullopt, false));
    }
    AdsManagerWrapper& ads = LoadedAds();
    int runs = 0;
    GetParam().show(ads, Action(runs, "early"));
    Frames(5);
    EXPECT_EQ(runs, 0);
    // No grant is in the trace, so the zero above does not come from an action that got lost on
    // the way.
    EXPECT_FALSE(FrameOf("ad_event", {{"event", "reward"}}));
}

TEST_P(RewardHandOver, EachShowRunsItsOwnAction) {
    AdsManagerWrapper& ads = LoadedAds();
    int first = 0;
    int second = 0;
    GetParam().show(ads, Action(first, "first"));
    Frames(3);  // shown, closed, next ad loaded
    GetParam().show(ads, Action(second, "second"));
    Frames(3);
    // Still 1 after the second show, so the first action was not kept and run again.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_P(RewardHandOver, AUnitGoneBeforeTheGrantRunsNothing) {
    AdsManagerWrapper& ads = LoadedAds();
    int runs = 0;
    // The show and the destruction share one Update. The ad is already on its way when the
    // controller goes, and the grant arrives with nobody left to run the action.
    InNextUpdate([&] {
        GetParam().show(ads, Action(runs, "gone"));
        engine::Destroy(GetParam().unit(ads).gameObject());
    });
    Frames(4);
    EXPECT_TRUE(FrameOf("ad_event", {{"event", "reward"}})) << "the SDK still granted it";
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, RewardHandOver, testing::ValuesIn(kRewardedFormats),
                         [](const auto& info) { return info.param.name; });

using RewardedInterstitialTest = testing_support::AdsGameTest;

TEST_F(RewardedInterstitialTest, AShowLoadsTheNextAdAtOnceAndAShowWithoutOneLoadsIt) {
    AdsManagerWrapper& ads = MakeAds();
    ads._rewardInter->ShowAd(nullptr);
    EXPECT_EQ(CallsNamed("load"), Strings{"rewarded_interstitial ri-a"}) << "one load, not two";
    ads._rewardInter->ShowAd(nullptr);
    EXPECT_EQ(CallsNamed("load").size(), 1u) << "still loading: nothing more";
    Frames(1);
    ASSERT_TRUE(ads._rewardInter->adView());

    ads._rewardInter->ShowAd(nullptr);
    EXPECT_EQ(CallsNamed("show"), Strings{"rewarded_interstitial ri-a"});
    // Three shows leave three lines. The first only starts a load, the second finds it under way
    // and logs nothing, and the third shows the ad and starts the next load.
    EXPECT_EQ(AdsLines(),
              (Strings{"RewardInterStitial Loading ID Number0", "RewardInterStitial Showed",
                       "RewardInterStitial Loading ID Number0"}));
    EXPECT_EQ(CallsNamed("load").size(), 2u);
    EXPECT_FALSE(ads._rewardInter->adView()) << "the next load drops the shown ad";
}

}  // namespace
