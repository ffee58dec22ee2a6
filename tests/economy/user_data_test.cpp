/*
 * Drives the gold wallet through a simulated world and compares three views of it: the component's
 * own amount, the stored value and the trace of store writes. A test that wants a starting balance
 * puts it in the store before running the first frame, by which time the wallet has loaded it;
 * changes then go through UpdateGold. The later tests cover a scene reload, callers whose Start
 * runs ahead of the wallet's, and sums that pass the limits of int.
 */
#include "economy/user_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "game_base/store_keys.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;
using game::UserData;

class WalletTest : public testing_support::WorldTest {
protected:
    UserData& MakeWallet() { return CreateGameObject("UserData").AddComponent<UserData>(); }

    // Keeps the gold writes in the order they were traced. A SetInt made by the test itself is
    // traced too, so a seeded balance comes first in the list.
    std::vector<int> GoldWrites() const {
        std::vector<int> writes;
        for (const auto& event : world->trace().EventsNamed("store.int")) {
            if (event["key"] == game::keys::gold)
                writes.push_back(event["value"]);
        }
        return writes;
    }
};

TEST_F(WalletTest, AFreshInstallHoldsNothing) {
    UserData& wallet = MakeWallet();
    Frames(1);
    EXPECT_EQ(wallet.gold, 0);
    // The missing key reads as 0, but loading must not store that 0.
    EXPECT_TRUE(GoldWrites().empty());
}

TEST_F(WalletTest, EachCoinIsOneWriteThenOneNotification) {
    world->store().SetInt(game::keys::gold, 5);
    UserData& wallet = MakeWallet();
    Frames(1);
    // What each subscriber sees: the amount, and what the store already holds.
    std::vector<std::pair<int, int>> seen;
    wallet.OnUpdateGold.Add(
        [&] { seen.emplace_back(wallet.gold, world->store().GetInt(game::keys::gold)); });

    for (int coin = 0; coin < 5; ++coin)
        wallet.UpdateGold(10);

    // Equal halves in each pair show that the store is written before subscribers are called: 5 +
    // 10 gives 15 in both places.
    const std::vector<std::pair<int, int>> expected{
        {15, 15}, {25, 25}, {35, 35}, {45, 45}, {55, 55}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GoldWrites(), (std::vector<int>{5, 15, 25, 35, 45, 55}));  // the first is the setup
}

TEST_F(WalletTest, SubscribersRunInOrderUntilRemoved) {
    UserData& wallet = MakeWallet();
    Frames(1);
    std::vector<std::string> calls;
    auto first = wallet.OnUpdateGold.Add([&] { calls.push_back("first"); });
    wallet.OnUpdateGold.Add([&] { calls.push_back("second"); });

    wallet.UpdateGold(10);
    wallet.OnUpdateGold.Remove(first);
    wallet.UpdateGold(-5);

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    // 0 + 10 - 5 leaves 5: removing a subscriber has no effect on the amount.
    EXPECT_EQ(wallet.gold, 5);
}

TEST_F(WalletTest, AReloadedSceneReadsTheLastStoredAmount) {
    world->scenes().Register("Main", 2,
                             [] { CreateGameObject("UserData").AddComponent<UserData>(); });
    world->LoadSceneNow("Main");
    Frames(1);
    UserData::Instance->UpdateGold(120);
    UserData::Instance->UpdateGold(-20);
    Ref<UserData> old = UserData::Instance.get();

    world->LoadScene("Main");
    // The first frame carries out the requested load, the second gives the new wallet time to
    // start.
    Frames(2);

    // The Ref turns false once its object is destroyed, so the 100 below (120 - 20) was read by a
    // new wallet, not kept by the old one.
    ASSERT_FALSE(old);
    EXPECT_EQ(UserData::Instance->gold, 100);
}

// Reads or pays the wallet from its own Start, which runs before the wallet's because it was
// created first.
class EarlyCaller : public Component {
public:
    int pay = 0;
    // No test stores -1, so a Start that never ran cannot pass for a read.
    int seen = -1;
    void Start() override {
        // Relies on the wallet having set Instance before any Start runs.
        UserData& wallet = *UserData::Instance.get();
        if (pay != 0) {
            wallet.UpdateGold(pay);
        } else {
            seen = wallet.LoadedGold();
        }
    }
};

TEST_F(WalletTest, AReaderThatStartsFirstSeesTheStoredAmount) {
    world->store().SetInt(game::keys::gold, 250);
    EarlyCaller& reader = CreateGameObject("label").AddComponent<EarlyCaller>();
    UserData& wallet = MakeWallet();
    Frames(1);
    EXPECT_EQ(reader.seen, 250);
    EXPECT_EQ(wallet.gold, 250);
}

TEST_F(WalletTest, APaymentBeforeTheWalletStartsIsNotLostToTheLoad) {
    world->store().SetInt(game::keys::gold, 250);
    EarlyCaller& payer = CreateGameObject("coin").AddComponent<EarlyCaller>();
    payer.pay = 10;
    UserData& wallet = MakeWallet();
    Frames(2);
    // 250 + 10 must reach both places. Paying before loading would store 10, and loading afresh
    // over the payment would show 250.
    EXPECT_EQ(wallet.gold, 260);
    EXPECT_EQ(world->store().GetInt(game::keys::gold), 260);
}

struct SaturationCase {
    int start;
    int change;
    int expected;
};

// GoogleTest finds this by argument type and prints the sum when a case fails.
void PrintTo(const SaturationCase& c, std::ostream* os) {
    *os << c.start << " + " << c.change << " -> " << c.expected;
}

class WalletSaturation : public WalletTest, public testing::WithParamInterface<SaturationCase> {};

TEST_P(WalletSaturation, StopsAtTheIntegerLimits) {
    auto [start, change, expected] = GetParam();
    world->store().SetInt(game::keys::gold, start);
    UserData& wallet = MakeWallet();
    Frames(1);
    wallet.UpdateGold(change);
    EXPECT_EQ(wallet.gold, expected);
    EXPECT_EQ(world->store().GetInt(game::keys::gold), expected);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// kMax - 5 plus 10 passes the top by 5 and stops at kMax. Sums within range stay exact: kMax +
// kMin is -1, and 100 - 250 is -150, so a negative balance is not raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Limits, WalletSaturation,
    testing::Values(SaturationCase{kMax - 5, 10, kMax}, SaturationCase{kMax, kMax, kMax},
                    SaturationCase{kMin + 5, -10, kMin}, SaturationCase{kMin, kMin, kMin},
                    SaturationCase{kMax, kMin, -1}, SaturationCase{300, -300, 0},
                    SaturationCase{100, -250, -150}));

}  // namespace
