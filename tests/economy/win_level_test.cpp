/*
 * Plays out the win reward in the main scene and follows the money. Showing the win panel starts a
 * timed payout in coins, each of which writes gold to the store, and the tests read the traced
 * writes, sounds, saves and analytics events afterwards. The rest covers interruptions: leaving
 * before the last coin, and starting with a stored debt that the next wallet has to pay.
 */
#include <gtest/gtest.h>

#include "ads/ads_handler.h"
#include "core/ui_manager.h"
#include "economy/user_data.h"
#include "economy/win_level.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using namespace engine;

class RewardTest : public testing_support::GameHarness {
protected:
    // The level is stored before the scene starts. The 7 comes back in the panel's label and in
    // the analytics name, and as 8 after a win.
    void SetUp() override {
        StartMainScene({{game::keys::level, 7}});
        Frames(1);
    }
    game::WinLevel& Reward() {
        return *game::UIManager::Instance->winUI->GetComponent<game::WinLevel>();
    }
    void OpenWinPanel() { game::UIManager::Instance->Show(game::UIManager::Instance->winUI); }
    std::vector<int> GoldWrites() {
        std::vector<int> writes;
        for (auto& e : Events("store.int")) {
            // Other int keys, such as rewardOwed, are traced under the same event and would upset
            // the counts.
            if (e["key"] == "gold")
                writes.push_back(e["value"]);
        }
        return writes;
    }
};

struct CoinCase {
    int price;
    std::vector<int> wallet;  // after each coin
};

class RewardCoins : public RewardTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(RewardCoins, PaysTheRewardCoinByCoin) {
    auto [price, wallet] = GetParam();
    // Set before the panel is shown, because showing it fills both labels and starts the payout.
    game::UIManager::Instance->winUI->GetComponent<game::WinLevel>()->price = price;
    OpenWinPanel();
    EXPECT_EQ(world->Find("RewardLabel")->GetComponent<Text>()->text(), std::to_string(price));
    EXPECT_EQ(world->Find("DoubleRewardLabel")->GetComponent<Text>()->text(),
              std::to_string(2 * price));
    Seconds(4);
    EXPECT_EQ(GoldWrites(), wallet);
    size_t goldSounds = 0;
    for (auto& e : Events("sound"))
        goldSounds += e["clip"] == "upGold";
    EXPECT_EQ(goldSounds, 1u);  // one sound for the payment, none per coin, even for no coin
}

// A coin is worth 10 and the last one carries the remainder: 25 is written as 10, 20, 25, and 7 as
// a single write. A price of 0 writes nothing but still plays its sound.
INSTANTIATE_TEST_SUITE_P(Prices, RewardCoins,
                         ::testing::Values(CoinCase{100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                                           CoinCase{25, {10, 20, 25}}, CoinCase{7, {7}},
                                           CoinCase{0, {}}));

TEST_F(RewardTest, TheFirstCoinLeavesAfterPointEightSecondsAndArrivesWithinTwentyFiveFrames) {
    OpenWinPanel();
    std::uint64_t opened = Frame();
    ASSERT_TRUE(RunUntil([&] { return !GoldWrites().empty(); }, 3));
    // The run stops as soon as a gold write shows up, so the newest int write belongs to that
    // first coin's frame.
    std::uint64_t paid = Events("store.int").back()["f"];
    // 0.8 s at 60 frames a second is 48 frames; the flight may add up to 25, so the coin lands by
    // frame 73.
    EXPECT_GE(paid - opened, 48u);
    EXPECT_LE(paid - opened, 48u + 25u);
    EXPECT_EQ(world->Find("WinLevelLabel")->GetComponent<Text>()->text(), "Level 7");
    EXPECT_EQ(Events("analytics").back()["name"], "Level_7_Completed");
}

TEST_F(RewardTest, ShowingThePanelAgainLogsAgainButPaysOnce) {
    OpenWinPanel();
    Seconds(3);
    OpenWinPanel();
    Seconds(3);
    // The default reward of 100 takes ten coins; a second payout would make it twenty writes.
    EXPECT_EQ(GoldWrites().size(), 10u);
    size_t completions = 0;
    for (auto& e : Events("analytics"))
        completions += e["name"] == "Level_7_Completed";
    EXPECT_EQ(completions, 2u);
}

TEST_F(RewardTest, LeavingEarlyStillPaysTheWholeReward) {
    OpenWinPanel();
    ASSERT_TRUE(RunUntil([&] { return GoldWrites().size() == 3; }, 3));
    // Three coins have landed, so gold is 30 and leaving has to settle the other 70.
    Reward().BackMainMenu();
    Seconds(2);
    EXPECT_EQ(world->store().GetInt(game::keys::gold), 100);
    EXPECT_EQ(GoldWrites().back(), 100);
    EXPECT_EQ(world->activeSceneName(), "MainScene");
}

// What is still owed is saved with the level advance and paid off with each coin, so a kill at
// any moment of the payout leaves gold plus what is owed equal to everything won.
TEST_F(RewardTest, TheRewardOwedIsSavedWithTheLevelAndPaidOffCoinByCoin) {
    // The win goes through the manager, so the advance from level 7 to 8 is part of this run.
    Manager().EndGame(true);
    Seconds(6);
    std::vector<int> owed;
    bool savedWithTheLevel = false;
    for (const auto& save : Events("store.save")) {
        const Json& keys = save["keys"];
        if (std::find(keys.begin(), keys.end(), "level") != keys.end()) {
            // Were the debt missing from this save, a kill right after it would leave the level
            // advanced and the reward lost.
            savedWithTheLevel = std::find(keys.begin(), keys.end(), "rewardOwed") != keys.end();
        } else {
            // Gold and debt must go into the same save: a kill between two separate ones would pay
            // a coin twice or not at all.
            EXPECT_EQ(keys, Json::array({"gold", "rewardOwed"}));
        }
    }
    for (const auto& e : Events("store.int")) {
        if (e["key"] == "rewardOwed")
            owed.push_back(e["value"]);
    }
    EXPECT_TRUE(savedWithTheLevel);
    // 100 at the win, then 10 less per coin. After three coins 70 is owed and gold is 30, which
    // still makes 100.
    EXPECT_EQ(owed, (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}));
    EXPECT_EQ(world->store().GetInt(game::keys::level), 8);
    EXPECT_EQ(world->store().GetInt(game::keys::gold), 100);
}

struct OwedCase {
    int gold;
    int owed;
    int goldAfter;
};

class RewardOwedAtStart : public testing_support::GameHarness,
                          public ::testing::WithParamInterface<OwedCase> {};

// A run killed mid-payout left gold owed: the next wallet pays it, once.
TEST_P(RewardOwedAtStart, IsPaidOnceByTheNextWallet) {
    StartMainScene(
        {{game::keys::gold, GetParam().gold}, {game::keys::rewardOwed, GetParam().owed}});
    Frames(1);
    EXPECT_EQ(game::UserData::Instance->gold, GetParam().goldAfter);
    // Builds another wallet over the same store. If the debt of 60 had not been cleared, the 100
    // would now become 160.
    world->LoadScene("MainScene");
    Frames(2);
    EXPECT_EQ(game::UserData::Instance->gold, GetParam().goldAfter);
    EXPECT_EQ(world->store().GetInt(game::keys::gold), GetParam().goldAfter);
    // Not an exact 0, so the case that starts at -5 may keep its value.
    EXPECT_LE(world->store().GetInt(game::keys::rewardOwed), 0);
}

// 40 with 60 owed makes 100. A debt of 0 or -5 leaves the 40 alone: a negative debt must not take
// gold away.
INSTANTIATE_TEST_SUITE_P(Owed, RewardOwedAtStart,
                         ::testing::Values(OwedCase{40, 60, 100}, OwedCase{40, 0, 40},
                                           OwedCase{40, -5, 40}, OwedCase{0, 100, 100}));

TEST_F(RewardTest, TheAdHandlersOfTheEndPanelsAreOnFromLevelFour) {
    // Checked at the stored level 7. The panels are reached by pointer, so the loop reads the
    // manager's own references.
    for (auto* panel : {&game::UIManager::Instance->winUI, &game::UIManager::Instance->loseUI}) {
        EXPECT_TRUE((*panel)->GetComponent<game::Ads_Handler>()->enabled());
    }
}

}  // namespace
