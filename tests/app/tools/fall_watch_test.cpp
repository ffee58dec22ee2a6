#include <gtest/gtest.h>

#include <vector>

#include "app/tools/fall_watch.h"
#include "app/tools/race_watch.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"
#include "support/shipped_levels.h"

namespace {
using Fall = tools::FallWatch::Fall;

// Floor all along but for a lane down the middle between z -46 and -30: pits either side.
content::LevelLayout SidePits() {
    return content::ParseLevel(R"({"name": "Side Pits", "pieces": [
        {"type": "floor", "x": [-6, 6], "z": [-75, -46]},
        {"type": "floor", "x": [-3.5, 3.5], "z": [-46, -30]},
        {"type": "floor", "x": [-6, 6], "z": [-30, 0]}]})",
                               "side-pits.json");
}

struct WayCase {
    const char* name;
    std::vector<glm::vec3> way;  // where the racer was seen, look by look
    std::optional<Fall> fall;
};

class FallWay : public testing::TestWithParam<WayCase> {};

TEST_P(FallWay, IsToldByWhereTheRacerDroppedBelowTheFloorsTop) {
    tools::FallWatch watch;
    watch.SetTrack(SidePits());
    for (glm::vec3 at : GetParam().way)
        watch.See("bot0", at);
    EXPECT_EQ(watch.FallOf("bot0"), GetParam().fall);
    EXPECT_EQ(watch.OverWall(), GetParam().fall == Fall::OverWall ? 1 : 0);
    EXPECT_FALSE(watch.FallOf("player"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FallWay,
    testing::Values(
        WayCase{"IntoASidePit",
                {{5, 0.5f, -40}, {5.2f, 0.1f, -40}, {5.4f, -0.3f, -40}, {5.5f, -1.2f, -40}},
                Fall::IntoPit},
        // Fast enough sideways to be under the wall by the time it is below the floor.
        WayCase{"IntoASidePitAndOnUnderTheWall",
                {{5.5f, 0.2f, -40}, {6.5f, -0.4f, -40}, {7.5f, -1.5f, -40}},
                Fall::IntoPit},
        WayCase{"OverTheSideWall",
                {{5.5f, 3, -20}, {7.2f, 1, -20}, {7.3f, -0.2f, -20}, {7.35f, -1.1f, -20}},
                Fall::OverWall},
        WayCase{"OverTheBackWall",
                {{0, 2, -74}, {0, 0.3f, -75.8f}, {0, -1.4f, -76.5f}},
                Fall::OverWall},
        WayCase{"ThroughTheFloor", {{0, 0.5f, -20}, {0, -1.5f, -20}}, Fall::OverWall},
        // A hard landing may sink the chair into the floor for a moment.
        WayCase{"IntoTheFloorAndBackUp",
                {{0, 0.5f, -20}, {0, -0.2f, -20}, {0, 0.5f, -20}},
                std::nullopt},
        WayCase{"DroppingButNotYetGone", {{5, 0.5f, -40}, {5.3f, -0.6f, -40}}, std::nullopt},
        WayCase{"OnTheTrack", {{0, 0.5f, -20}, {3, 0.5f, -19}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class RaceWatchFalls : public testing_support::GameHarness,
                       public testing::WithParamInterface<WayCase> {};

// On the real Side Pits (side pits between z -46 and -30), the player's fall is told apart as
// the sim counts it: put over a side pit it falls in; put beyond the side wall it is over the
// wall.
TEST_P(RaceWatchFalls, TellAPitFromAWall) {
    StartMainScene({{game::keys::level, testing_support::ShippedLevelNamed("Side Pits")}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    tools::RaceWatch watch;
    Racer().transform().SetPosition(GetParam().way.front());
    ASSERT_TRUE(RunUntil(
        [&] {
            watch.Look(*world);
            return watch.decided();
        },
        5));
    const tools::RaceResult result = watch.Result();
    EXPECT_EQ(result.outcome, GetParam().fall == Fall::IntoPit
                                  ? tools::RaceResult::Outcome::FellIntoPit
                                  : tools::RaceResult::Outcome::FellOverWall);
    EXPECT_EQ(result.overWall, GetParam().fall == Fall::OverWall ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spots, RaceWatchFalls,
                         testing::Values(WayCase{"SidePit", {{5, 0.5f, -40}}, Fall::IntoPit},
                                         WayCase{
                                             "BeyondTheWall", {{12, 0.5f, -20}}, Fall::OverWall}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
