#include <gtest/gtest.h>

#include "app/tools/autopilot.h"
#include "app/tools/race_run.h"
#include "app/tools/suggested_pull.h"
#include "content/formats/level_file.h"
#include "content/scenes/level_builder.h"
#include "content/scenes/run_content.h"
#include "racers/direction_mn.h"
#include "support/game_harness.h"

namespace {
using tools::RaceResult;

class FirstLevel : public testing::TestWithParam<const char*> {};

// The first level has no bots and no pits: every kind of player gets through it, tapping play
// and pulling on the track like anybody else.
TEST_P(FirstLevel, EveryStyleWinsItThroughThePointer) {
    tools::RaceSetup setup;
    setup.level = 1;
    setup.style = *tools::StyleNamed(GetParam());
    setup.seed = 5;
    RaceResult result = tools::PlayRace(setup);
    EXPECT_EQ(result.outcome, RaceResult::Outcome::PlayerWon);
    EXPECT_GE(result.launches, 3);
    EXPECT_LT(result.seconds, 30);
}

INSTANTIATE_TEST_SUITE_P(Styles, FirstLevel, testing::Values("careful", "casual", "slow"));

struct PitCase {
    const char* name;
    bool autopilot;
    bool falls;
};

class HeadingForAGap : public testing_support::GameHarness,
                       public testing::WithParamInterface<PitCase> {};

// A track with a gap across its middle 13 units past the start. A launch straight at it drops
// the chair in, unless the player sees it coming and brakes.
constexpr const char* kGapTrack = R"({"name": "Gap", "pieces": [
    {"type": "floor", "x": [-6, 6], "z": [-75, -55]},
    {"type": "floor", "x": [-6, -2], "z": [-55, -45]},
    {"type": "floor", "x": [2, 6], "z": [-55, -45]},
    {"type": "floor", "x": [-6, 6], "z": [-45, 0]}]})";

TEST_P(HeadingForAGap, TheAutopilotBrakesBeforeTheChairFallsIn) {
    const PitCase& c = GetParam();
    content::LoadRunContent().levels->ListLevel.at(1) =
        content::LevelTemplate(content::ParseLevel(kGapTrack, "gap.json"), 2);
    StartMainScene({{"level", 2}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    Manager().PlayerMove({0, 0, 1}, 0.9f);
    tools::Autopilot pilot(*tools::StyleNamed("careful"), 3);
    for (int frame = 0; frame < 150; ++frame) {
        if (c.autopilot)
            pilot.Act(*world);
        Frames(1);
    }
    EXPECT_EQ(!Events("end").empty(), c.falls) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Launches, HeadingForAGap,
                         testing::Values(PitCase{"left alone", false, true},
                                         PitCase{"with the autopilot", true, false}),
                         [](const auto& info) { return info.param.autopilot ? "Played" : "Left"; });

// Racers wedged against the player's chair bump it every third of a second, and each bump drops
// the aim being pulled. A slow player's pull takes longer than that, so pulls at that pace never
// launch; the autopilot hurries each pull after one was cut short, until one gets through.
TEST_F(HeadingForAGap, APlayerJostledByBumpsHurriesItsPullsUntilOneLaunches) {
    content::LoadRunContent().levels->ListLevel.at(1) =
        content::LevelTemplate(content::ParseLevel(kGapTrack, "gap.json"), 2);
    StartMainScene({{"level", 2}});
    tools::Autopilot pilot(*tools::StyleNamed("slow"), 3);
    ASSERT_TRUE(RunUntil([&] {
        pilot.Act(*world);
        return Manager().IsRacing();
    }));
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 20 == 19)
            game::DirectionMN::Instance->OnPlayerCollide();
        pilot.Act(*world);
        Frames(1);
    }
    size_t launches = 0;
    for (const auto& e : Events("launch"))
        launches += e["racer"] == "player";
    EXPECT_GE(launches, 1u);
}

// A driver outside the game (the browser page's test) makes the suggested pulls with its own
// pointer, at its own pace: only from rest, and none before play or after the finish.
using SuggestedPulls = testing_support::GameHarness;

TEST_F(SuggestedPulls, MadeAtAnyPaceTheyWinTheFirstLevel) {
    StartMainScene();
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    EXPECT_FALSE(tools::SuggestedPull()) << "no pull before play";
    Tap("PlayButton");
    int pulls = 0;
    while (Events("finish").empty() && pulls < 20) {
        std::optional<tools::PullGesture> pull;
        ASSERT_TRUE(RunUntil(
            [&] { return (pull = tools::SuggestedPull()) || !Events("finish").empty(); }, 10));
        if (!pull)
            break;
        Frames(pulls % 3 * 20);  // a driver that takes a while to act
        Drag(pull->press(), pull->Release(), 12);
        ++pulls;
        Frames(2);
        EXPECT_FALSE(tools::SuggestedPull()) << "none while the chair slides";
    }
    EXPECT_LT(pulls, 20);
    ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 10));
    EXPECT_EQ(Events("end")[0]["win"], true);
    EXPECT_FALSE(tools::SuggestedPull()) << "none after the finish";
}

}  // namespace
