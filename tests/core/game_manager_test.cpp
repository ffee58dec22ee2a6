/*
 * Plays levels from a chosen stored value and checks how they are set up, decided and torn down.
 * The parameterised test covers the setup: how many bots are placed and when the play button
 * appears. The others wait for that button, start play, then force an ending by moving a racer
 * into the finish or calling Dead. Outcomes are read from traced events, panels and the stored
 * level, which should change on a win alone.
 */
#include <gtest/gtest.h>

#include "core/start_position.h"
#include "core/target_mn.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using namespace engine;
using testing_support::GameHarness;

struct BotCase {
    // Empty means that nothing is stored, as on a first run, and that is the case in which the
    // tutorial panel should show.
    std::optional<int> storedLevel;
    size_t bots;
    // In seconds from the start of the scene. The cases expect 0 without bots, 1.0 with one and
    // 1.5 with two.
    double buttonAt;
};

class LevelSetup : public GameHarness, public ::testing::WithParamInterface<BotCase> {};

TEST_P(LevelSetup, PlacesBotsOnTheGridThenShowsThePlayButton) {
    auto [storedLevel, bots, buttonAt] = GetParam();
    std::map<std::string, int> stored;
    if (storedLevel)
        stored[game::keys::level] = *storedLevel;
    StartMainScene(stored);
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    // The tolerance is far smaller than a frame, so the button may not be even one frame late.
    EXPECT_NEAR(SecondsSinceSceneStart(), buttonAt, 1e-9);
    EXPECT_EQ(Manager().ListBOT.size(), bots);
    // Tests whether a value is present, not what it is, so a stored 0 would count as a level here.
    EXPECT_EQ(IsActive("TutorialPanel"), !storedLevel);
    EXPECT_EQ(Manager().state, game::GameState::START);
    auto& grid = *game::StartPosition::Instance.get();
    for (size_t i = 0; i < bots; ++i) {
        EXPECT_EQ(Manager().ListBOT[i]->transform().position(),
                  grid.ListBOTPos[i]->transform().position());
        EXPECT_TRUE(grid.particles[i]->activeSelf());
    }
    // With fewer than two bots the second grid place stays empty, and its particles must stay off.
    if (bots < 2) {
        EXPECT_FALSE(grid.particles[1]->activeSelf());
    }
    EXPECT_EQ(Events("bot").size(), bots);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSetup,
                         ::testing::Values(BotCase{std::nullopt, 0, 0.0}, BotCase{2, 1, 1.0},
                                           BotCase{3, 2, 1.5}, BotCase{9, 2, 1.5}));

// Puts a racer just inside the finish volume; the next physics step reports it.
void IntoFinish(Component& racer) {
    racer.transform().SetPosition({0, 0.5f, -5.5f});
}

TEST_F(GameHarness, TheFirstEndingDecidesTheLevel) {
    StartMainScene({{game::keys::level, 5}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    IntoFinish(Racer());
    Frames(2);
    ASSERT_TRUE(game::TargetMN::Instance->isWin);
    // The racer has reached the finish but no ending has been announced yet, so this loss is the
    // first ending and must stand.
    Racer().Dead();  // during the win sequence
    EXPECT_TRUE(IsActive("LosePanel"));
    // Leaves time for the interrupted win sequence to go on, so that a second end event or a late
    // win panel would show.
    Seconds(6);
    auto ends = Events("end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["win"], false);
    EXPECT_FALSE(IsActive("WinPanel"));
    EXPECT_EQ(world->store().GetInt(game::keys::level), 5);
}

TEST_F(GameHarness, ABotInTheFinishFirstLosesTheLevelAtOnce) {
    StartMainScene({{game::keys::level, 3}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    IntoFinish(*Manager().ListBOT[0]);
    ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 1));
    // RunUntil stops once the event is there, so comparing its frame with the current one shows
    // whether the loss was handled without delay.
    std::uint64_t endFrame = Events("end")[0]["f"];
    EXPECT_EQ(Events("end")[0]["win"], false);
    EXPECT_TRUE(IsActive("LosePanel"));
    EXPECT_EQ(Frame(), endFrame);  // the panel opened in the frame the bot arrived
    EXPECT_FALSE(Manager().currlevel);
    EXPECT_EQ(Events("analytics").back()["name"], "Level_3_Failed");
    EXPECT_EQ(world->store().GetInt(game::keys::level), 3);
}

TEST_F(GameHarness, AWinShowsTheWonLevelThenAdvancesTheStore) {
    StartMainScene({{game::keys::level, 3}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    IntoFinish(Racer());
    ASSERT_TRUE(RunUntil([&] { return IsActive("WinPanel"); }, 10));
    // The label must still name the level just won, even though the store already holds 4 by the
    // time it is checked.
    EXPECT_EQ(world->Find("WinLevelLabel")->GetComponent<Text>()->text(), "Level 3");
    EXPECT_EQ(Events("analytics").back()["name"], "Level_3_Completed");
    EXPECT_EQ(world->store().GetInt(game::keys::level), 4);
    auto ends = Events("end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["win"], true);
    // The teardown is checked one frame after the panel appears.
    Frames(1);
    EXPECT_FALSE(Manager().player);  // the level is torn down with the win
    EXPECT_FALSE(Manager().currlevel);
}

TEST_F(GameHarness, LosingLeavesTheStoredLevelAlone) {
    StartMainScene();
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    Racer().Dead();
    Frames(1);
    EXPECT_TRUE(IsActive("LosePanel"));
    // Nothing was stored at the start, and losing must not create an entry, although the event
    // counts this run as level 1.
    EXPECT_FALSE(world->store().Find(game::keys::level));
    EXPECT_EQ(Events("analytics").back()["name"], "Level_1_Failed");
}

TEST_F(GameHarness, TearingTheLevelDownStopsBotsStillOnTheirWay) {
    StartMainScene({{game::keys::level, 4}});
    Seconds(0.6);  // one bot placed, the second still waiting
    ASSERT_EQ(Manager().ListBOT.size(), 1u);
    Manager().DeactivateEnvironment();
    // Runs well past 1.5 seconds, when a level with two bots is ready, so a bot still on its way
    // would have appeared.
    Seconds(2);
    EXPECT_TRUE(Manager().ListBOT.empty());
    EXPECT_EQ(Events("bot").size(), 1u);
    // The counter belongs to the class and outlives the bots, so tearing down has to return it to
    // 0 for the next level.
    EXPECT_EQ(game::PlayerBOT::botID.get(), 0);
}

}  // namespace
