#include "core/pending_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/run_content.h"
#include "core/target_mn.h"
#include "game_base/store_keys.h"
#include "platform/ui/text.h"
#include "support/saved_game.h"

// A win is the player's from the frame its racer enters the finish first: a game stopped at any
// moment of the celebration keeps it, and its next start advances the level and pays the reward.

namespace {
using game::keys::level;
using game::keys::winPending;

class PendingWinTest : public testing_support::SavedGame {
protected:
    void StartOn(int storedLevel) {
        Restart();
        StartMainScene({{level, storedLevel}});
    }
    // The game launched again on what the file holds, its first frames played.
    void NextLaunch() {
        Restart();
        StartMainScene();
        Frames(2);
    }
    bool Arrived() const { return game::TargetMN::Instance && game::TargetMN::Instance->isWin; }
    int Completions(int won) const {
        int count = 0;
        for (const auto& line : Events("analytics"))
            count += line["name"] == "Level_" + std::to_string(won) + "_Completed";
        return count;
    }
    std::string Label(const std::string& name) const {
        return world->Find(name)->GetComponent<engine::Text>()->text();
    }
    static int LastLevel() {
        return static_cast<int>(content::LoadRunContent().levels->ListLevel.size());
    }
};

// Where the game stops, counted from the arrival.
struct StopCase {
    const char* name;
    bool afterTheWinCall;
    int frames;
};

void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class StoppedInTheCelebration : public PendingWinTest,
                                public testing::WithParamInterface<StopCase> {};

TEST_P(StoppedInTheCelebration, KeepsTheWinAndTheNextStartPaysIt) {
    StartOn(2);
    RaceIntoTheFinish();
    ASSERT_TRUE(RunUntil([&] { return Arrived(); }, 1));
    if (GetParam().afterTheWinCall) {
        ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 8));
    }
    Frames(GetParam().frames);
    ASSERT_FALSE(IsActive("WinPanel")) << "stopped before the win panel";
    EXPECT_EQ(OnDisk(level), "2");
    EXPECT_EQ(OnDisk(winPending), R"({"level":2,"reward":100})");

    NextLaunch();
    EXPECT_EQ(Label("LevelLabel"), "Level 3");
    EXPECT_EQ(Label("GoldLabel"), "100");
    EXPECT_EQ(OnDisk(level), "3");
    EXPECT_EQ(OnDisk("gold"), "100");
    EXPECT_EQ(OnDisk("rewardOwed"), "0");
    EXPECT_EQ(OnDisk(winPending), "");
    EXPECT_EQ(Completions(2), 1) << "logged by the start that settled the win";

    NextLaunch();
    EXPECT_EQ(OnDisk(level), "3") << "settled once";
    EXPECT_EQ(OnDisk("gold"), "100");
    EXPECT_EQ(Completions(2), 0);
}

// The win panel opens 2 s (120 frames) after the win is called.
INSTANTIATE_TEST_SUITE_P(Moments, StoppedInTheCelebration,
                         testing::Values(StopCase{"InTheFrameOfTheArrival", false, 0},
                                         StopCase{"DuringTheCarry", false, 20},
                                         StopCase{"AsTheWinIsCalled", true, 0},
                                         StopCase{"AFrameBeforeTheWinPanel", true, 119}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendingWinTest, ARacerThatDiesAfterTheFinishStillLosesAndTheRecordGoes) {
    StartOn(2);
    RaceIntoTheFinish();
    ASSERT_TRUE(RunUntil([&] { return Arrived(); }, 1));
    Frames(5);
    Racer().Dead();
    Frames(1);
    EXPECT_TRUE(IsActive("LosePanel"));
    EXPECT_EQ(OnDisk(winPending), "");

    NextLaunch();
    EXPECT_EQ(OnDisk(level), "2");
    EXPECT_EQ(OnDisk("gold"), "");
    EXPECT_EQ(Completions(2), 0);
}

// The record's lines are the only new ones: the pending win at the finish, and its clearing in
// the save that advances the level.
TEST_F(PendingWinTest, AWinPlayedThroughSavesAsBeforeWithTheRecordBesideIt) {
    StartOn(2);
    const size_t before = Events("store.save").size();
    Win();
    std::vector<engine::Json> saves;
    for (const auto& line : Events("store.save"))
        saves.push_back(line["keys"]);
    saves.erase(saves.begin(), saves.begin() + static_cast<long>(before));
    ASSERT_EQ(saves.size(), 12u);
    EXPECT_EQ(saves[0], engine::Json::array({"winPending"}));
    EXPECT_EQ(saves[1], engine::Json::array({"rewardOwed", "level", "winPending"}));
    for (size_t coin = 2; coin < saves.size(); ++coin)
        EXPECT_EQ(saves[coin], engine::Json::array({"gold", "rewardOwed"}));
    std::vector<std::string> events;
    for (const auto& line : Events("analytics"))
        events.push_back(line["name"]);
    EXPECT_EQ(events, (std::vector<std::string>{"Level_2_Started", "Level_2_Completed"}));
    const auto finish = FrameOf("finish", {{"racer", "player"}});
    const auto recorded = FrameOf("store.str", {{"key", winPending}});
    ASSERT_TRUE(finish && recorded);
    EXPECT_EQ(*recorded, *finish) << "saved in the frame of the arrival";

    NextLaunch();
    EXPECT_EQ(OnDisk(level), "3");
    EXPECT_EQ(OnDisk("gold"), "100");
    EXPECT_EQ(Completions(2), 0);
}

// The last level stays the stored one once won: its record must still be settled only once.
TEST_F(PendingWinTest, TheLastLevelWonIsPaidOnceWhetherTheGameStopsOrNot) {
    StartOn(LastLevel());
    Win();
    NextLaunch();
    EXPECT_EQ(OnDisk("gold"), "100");

    StartOn(LastLevel());
    RaceIntoTheFinish();
    ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 8));
    NextLaunch();
    NextLaunch();
    EXPECT_EQ(OnDisk(level), std::to_string(LastLevel()));
    EXPECT_EQ(OnDisk("gold"), "200");
}

}  // namespace
