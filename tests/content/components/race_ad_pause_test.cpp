#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/app_open.h"
#include "ads/rewarded_interstitial.h"
#include "content/formats/level_file.h"
#include "content/scenes/run_content.h"
#include "core/ui_manager.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

// A full-screen ad over a race stops it: read from the trace, as an outside test would, between
// each ad's show and its close.

namespace {
using game::keys::level;

// One full-screen ad's time on screen: the indexes of its show and its close in the trace.
struct OnScreen {
    size_t show;
    size_t close;
};

class RaceUnderAds : public testing_support::GameHarness {
protected:
    game::AdsManagerWrapper& Ads() { return *game::AdsManagerWrapper::Instance.get(); }
    const std::vector<engine::Json>& Lines() const { return world->trace().events(); }

    void StartTheRace(int storedLevel) {
        StartMainScene({{level, storedLevel}});
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        Tap("PlayButton");
        ASSERT_EQ(Manager().state, game::GameState::PLAYING);
    }
    void LeaveAndComeBack() {
        world->SetApplicationPaused(true);
        Frames(1);
        world->SetApplicationPaused(false);
    }
    // Frames until an ad shown now or in the next frames has gone again.
    void UntilTheAdHasGone() {
        ASSERT_TRUE(RunUntil([&] { return IsActive("AdCard"); }, 0.5));
        ASSERT_TRUE(RunUntil([&] { return !IsActive("AdCard"); }, 8));
    }

    std::vector<OnScreen> AdsOnScreen() const {
        std::vector<OnScreen> shown;
        const auto& lines = Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i]["ev"] != "ad" || lines[i]["call"] != "show")
                continue;
            for (size_t j = i + 1; j < lines.size(); ++j) {
                if (lines[j]["ev"] == "ad_event" && lines[j]["event"] == "closed" &&
                    lines[j]["unit"] == lines[i]["unit"]) {
                    shown.push_back({i, j});
                    break;
                }
            }
        }
        return shown;
    }
    int LaunchesUnder(const OnScreen& ad) const {
        int launches = 0;
        for (size_t i = ad.show; i <= ad.close; ++i)
            launches += Lines()[i]["ev"] == "launch";
        return launches;
    }
    // Game time from the first line after the show to the close.
    double GameSecondsUnder(const OnScreen& ad) const {
        return Lines()[ad.close]["t"].get<double>() - Lines()[ad.show + 1]["t"].get<double>();
    }
    int LaunchesAfter(const OnScreen& ad) const {
        int launches = 0;
        for (size_t i = ad.close; i < Lines().size(); ++i)
            launches += Lines()[i]["ev"] == "launch";
        return launches;
    }
};

// Two bots launch every 0.8 to 1.8 s, so a second's ad over the race would see them go. On an
// open track: a bot with a trap ahead sweeps its probe one frame at a time, and frames go on
// under an ad (only scaled time stands still), so it may launch under one, to move once the
// race goes on.
TEST_F(RaceUnderAds, TheAppOpenAdOnComingBackStopsTheRaceUntilItCloses) {
    content::PlayEveryLevelAs(content::ParseLevel(R"({"name": "Open", "pieces": [
        {"type": "floor", "x": [-6, 6], "z": [-75, 0]},
        {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6}]})",
                                                  "open.json"));
    StartTheRace(5);
    Seconds(1);
    LeaveAndComeBack();
    ASSERT_TRUE(RunUntil([&] { return IsActive("AdCard"); }, 0.5));
    std::vector<glm::vec3> atShow;
    for (const auto& bot : Manager().ListBOT)
        atShow.push_back(bot->transform().position());
    UntilTheAdHasGone();
    for (size_t i = 0; i < atShow.size(); ++i)
        EXPECT_EQ(Manager().ListBOT[i]->transform().position(), atShow[i]) << "bot " << i;

    const std::vector<OnScreen> ads = AdsOnScreen();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(Lines()[ads[0].show]["format"], "app_open");
    EXPECT_EQ(LaunchesUnder(ads[0]), 0);
    EXPECT_EQ(GameSecondsUnder(ads[0]), 0.0);
    Seconds(3);
    EXPECT_GT(LaunchesAfter(ads[0]), 0) << "the race runs on once the ad has gone";
    EXPECT_EQ(Manager().state, game::GameState::PLAYING);
}

struct FormatCase {
    std::string name;
    std::function<void(game::AdsManagerWrapper&)> show;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class EveryFullScreenAd : public RaceUnderAds, public testing::WithParamInterface<FormatCase> {};

// Shown mid-race as a development run's ad buttons can: each of them stops the race.
TEST_P(EveryFullScreenAd, StopsTheRaceFromItsShowToItsClose) {
    StartTheRace(5);
    Ads()._rewardInter->IsAdAvailable();  // loaded on first demand
    Seconds(1);
    GetParam().show(Ads());
    UntilTheAdHasGone();
    Seconds(2);
    const std::vector<OnScreen> ads = AdsOnScreen();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(LaunchesUnder(ads[0]), 0);
    EXPECT_EQ(GameSecondsUnder(ads[0]), 0.0);
    EXPECT_GT(LaunchesAfter(ads[0]), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EveryFullScreenAd,
    testing::Values(FormatCase{"Interstitial", [](auto& ads) { ads.ShowInterstitial(); }},
                    FormatCase{"Rewarded", [](auto& ads) { ads.ShowRewardedVideo(nullptr); }},
                    FormatCase{"RewardedInterstitial",
                               [](auto& ads) { ads.ShowRewardedInterStitial(nullptr); }},
                    FormatCase{"AppOpen", [](auto& ads) { ads.ShowAppOpen(); }}),
    [](const auto& info) { return info.param.name; });

// Away from a race the game runs on under its ads as it always has: the bots still come onto
// the grid under an ad on the menu, and the celebration and its win panel keep their times.
TEST_F(RaceUnderAds, TheMenuAndTheCelebrationRunOnUnderAnAd) {
    StartMainScene({{level, 5}});
    const double sceneStart = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return Ads()._appOpen->IsAdAvailable(); }, 1.4));
    LeaveAndComeBack();
    UntilTheAdHasGone();
    ASSERT_EQ(AdsOnScreen().size(), 1u);
    EXPECT_GT(GameSecondsUnder(AdsOnScreen()[0]), 0.9);
    ASSERT_TRUE(IsActive("TapToPlayButton"));
    const auto shown = world->trace().EventsNamed("active");
    const auto button = std::find_if(shown.begin(), shown.end(), [](const engine::Json& line) {
        return line["name"] == "TapToPlayButton" && line["on"] == true;
    });
    ASSERT_NE(button, shown.end());
    EXPECT_NEAR((*button)["t"].get<double>() - sceneStart, 1.5, 1e-6)
        << "the bots came onto the grid on time, under the ad";

    Tap("PlayButton");
    Racer().transform().SetPosition({0, 0.5f, -5.5f});  // inside the finish
    Seconds(0.5);
    ASSERT_FALSE(Manager().IsRacing());
    LeaveAndComeBack();
    UntilTheAdHasGone();
    ASSERT_EQ(AdsOnScreen().size(), 2u);
    EXPECT_GT(GameSecondsUnder(AdsOnScreen()[1]), 0.9);
}

// Another pause made while the ad is up is still on once it has gone, and its own resume then
// starts the race again.
TEST_F(RaceUnderAds, APauseMadeUnderTheAdOutlastsIt) {
    StartTheRace(5);
    Seconds(1);
    LeaveAndComeBack();
    ASSERT_TRUE(RunUntil([&] { return IsActive("AdCard"); }, 0.5));
    game::UIManager::Instance->Timezero();
    UntilTheAdHasGone();
    const double stopped = engine::Time::time();
    const size_t lines = Lines().size();
    Seconds(2);
    EXPECT_EQ(engine::Time::time(), stopped);
    int launches = 0;
    for (size_t i = lines; i < Lines().size(); ++i)
        launches += Lines()[i]["ev"] == "launch";
    EXPECT_EQ(launches, 0);
    game::UIManager::Instance->Timeone();
    Seconds(3);
    EXPECT_GT(engine::Time::time(), stopped + 2.9);
    EXPECT_GT(LaunchesAfter(AdsOnScreen()[0]), 0);
}

}  // namespace
