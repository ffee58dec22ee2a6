/*
 * Checks the two pools from which bots are dressed and seated: listRandom for skins and
 * listRandomChair for chairs. Start fills both from Data, RemovePlayerSkin takes the worn skin
 * out, GetRandomSkin picks from the rest by bot number and GetRandomChairs draws a chair. The
 * pools hold pointers into Data's lists, so entries are compared by address and a copy does not
 * count as an entry. A test that needs another catalogue must set makeData before StartMain,
 * because the scene load calls it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/catalogue_fixture.h"
#include "economy/skin_mn.h"

namespace {
using namespace engine;
using game::Chairs;
using game::Skin;
using game::SkinMN;
using testing_support::CatalogueTest;

using PoolTest = CatalogueTest;

TEST_F(PoolTest, StartFillsThePoolsInCatalogueOrder) {
    makeData = [] {
        auto data = MakeData(3, 4);
        // Chairs 0 and 2 are now unlocked while 1 and 3 stay locked, so the pool has to skip an
        // entry in the middle.
        data->ListCommonChair[2].isLock = false;
        return data;
    };
    SkinMN& catalogue = StartMain();
    auto& skins = catalogue.Data->ListCommonSkin;
    auto& chairs = catalogue.Data->ListCommonChair;
    // Locked skins too; only the chairs unlocked at start.
    EXPECT_EQ(catalogue.listRandom, (std::vector<Skin*>{&skins[0], &skins[1], &skins[2]}));
    EXPECT_EQ(catalogue.listRandomChair, (std::vector<Chairs*>{&chairs[0], &chairs[2]}));
}

TEST_F(PoolTest, TwoBotsWearTheTwoSkinsThePlayerDoesNot) {
    SkinMN& catalogue = StartMain();
    auto& skins = catalogue.Data->ListCommonSkin;
    catalogue.UpdateCurrSkin(skins[1]);
    std::set<std::pair<Skin*, Skin*>> orders;
    for (int level = 0; level < 20; ++level) {
        // Stands for the start of a level: the worn skin is kept out and the other two are
        // shuffled again.
        catalogue.RemovePlayerSkin(catalogue.GetCurrentSkin());
        Skin* first = &catalogue.GetRandomSkin(1);
        Skin* second = &catalogue.GetRandomSkin(2);
        ASSERT_EQ((std::set<Skin*>{first, second}), (std::set<Skin*>{&skins[0], &skins[2]}));
        orders.emplace(first, second);
    }
    // If both orders are equally likely, 20 levels show just one of them with a chance of 2 in
    // 2^20, about one run in 524,288.
    EXPECT_EQ(orders.size(), 2u) << "the reshuffle should give both orders over 20 levels";
}

TEST_F(PoolTest, ASkinThePlayerChangedAwayFromReturnsToThePool) {
    SkinMN& catalogue = StartMain();
    auto& skins = catalogue.Data->ListCommonSkin;
    Skin& a = skins[0];
    Skin& b = skins[2];
    catalogue.RemovePlayerSkin(a);
    catalogue.UpdateCurrSkin(b);
    catalogue.RemovePlayerSkin(b);

    // A multiset ignores the shuffled order but still shows a skin that was put back twice.
    std::multiset<Skin*> pool(catalogue.listRandom.begin(), catalogue.listRandom.end());
    EXPECT_EQ(pool, (std::multiset<Skin*>{&skins[0], &skins[1]}));
    EXPECT_EQ(catalogue.RemovedSkins, (std::vector<Skin*>{&a, &b}));

    // Wearing the same skin again keeps it out and adds no duplicates.
    catalogue.RemovePlayerSkin(b);
    EXPECT_EQ(catalogue.listRandom.size(), 2u);
    // RemovedSkins grows by one with each call, repeats included, and keeps a skin that has since
    // returned to the pool. It therefore can't be read as the list of skins now missing.
    EXPECT_EQ(catalogue.RemovedSkins.size(), 3u);
}

TEST_F(PoolTest, WithOnlyTheFirstChairUnlockedEveryBotSitsOnIt) {
    SkinMN& catalogue = StartMain();
    auto& chairs = catalogue.Data->ListCommonChair;
    // Unlocked after start: joins the pool with the next SkinMN only.
    chairs[1].isLock = false;
    for (int draw = 0; draw < 30; ++draw)
        EXPECT_EQ(&catalogue.GetRandomChairs(), &chairs[0]);
}

TEST_F(PoolTest, ChairDrawsCoverTheUnlockedChairsOnly) {
    makeData = [] {
        auto data = MakeData(3, 3);
        data->ListCommonChair[2].isLock = false;
        return data;
    };
    SkinMN& catalogue = StartMain();
    auto& chairs = catalogue.Data->ListCommonChair;
    std::set<Chairs*> drawn;
    // Two equally likely chairs would leave one undrawn in 40 draws only about once in 2^39 runs.
    for (int draw = 0; draw < 40; ++draw)
        drawn.insert(&catalogue.GetRandomChairs());
    EXPECT_EQ(drawn, (std::set<Chairs*>{&chairs[0], &chairs[2]}));
}

// More bots than spare skins, or a counter out of its range, must still pick a pool entry.
struct SkinIndexCase {
    // Bots count from 1. In a pool of two, bot 1 takes index 0, bot 2 takes index 1 and bot 3
    // wraps round to 0.
    int botID;
    int poolIndex;
};

// GoogleTest finds this by argument-dependent lookup when it prints a case, so it must stay in the
// namespace of SkinIndexCase.
void PrintTo(const SkinIndexCase& c, std::ostream* os) {
    *os << "botID " << c.botID << " -> pool[" << c.poolIndex << "]";
}

class PoolWrap : public CatalogueTest, public testing::WithParamInterface<SkinIndexCase> {};

TEST_P(PoolWrap, PicksAnEntryOfThePool) {
    auto [botID, poolIndex] = GetParam();
    SkinMN& catalogue = StartMain();
    catalogue.RemovePlayerSkin(catalogue.GetCurrentSkin());
    // The expected indexes hold for a pool of exactly two: three skins less the worn one.
    ASSERT_EQ(catalogue.listRandom.size(), 2u);
    EXPECT_EQ(&catalogue.GetRandomSkin(botID), catalogue.listRandom[poolIndex]);
}

// The rows below 1 all expect index 0. The smallest int is among them because subtracting 1 from
// it would overflow, and the largest gives 2147483646 % 2 = 0.
INSTANTIATE_TEST_SUITE_P(Counters, PoolWrap,
                         testing::Values(SkinIndexCase{1, 0}, SkinIndexCase{2, 1},
                                         SkinIndexCase{3, 0}, SkinIndexCase{4, 1},
                                         SkinIndexCase{0, 0}, SkinIndexCase{-3, 0},
                                         SkinIndexCase{std::numeric_limits<int>::min(), 0},
                                         SkinIndexCase{std::numeric_limits<int>::max(), 0}));

TEST_F(PoolTest, EmptyPoolsFallBackToTheFirstEntries) {
    makeData = [] {
        // The only skin is the one the player wears, and both chairs end up locked, so nothing is
        // left to draw. The fallback then returns the worn skin and a locked chair rather than
        // failing.
        auto data = MakeData(1, 2);
        data->ListCommonChair[0].isLock = true;
        return data;
    };
    SkinMN& catalogue = StartMain();
    catalogue.RemovePlayerSkin(catalogue.GetCurrentSkin());
    ASSERT_TRUE(catalogue.listRandom.empty());
    ASSERT_TRUE(catalogue.listRandomChair.empty());
    EXPECT_EQ(&catalogue.GetRandomSkin(1), &catalogue.Data->ListCommonSkin[0]);
    EXPECT_EQ(&catalogue.GetRandomChairs(), &catalogue.Data->ListCommonChair[0]);
}

TEST_F(PoolTest, ARacerDressedBeforeTheCatalogueStartsFindsItLoaded) {
    // The record marks skin 1 as current while the default is skin 0, so getting skin 1 back
    // proves that the record was read.
    world->store().SetString(game::keys::skin,
                             R"({"ListCommonSkin":[{"isLock":false,"isCurrent":false},)"
                             R"({"isLock":false,"isCurrent":true}],"ListCommonChair":[]})");
    SkinMN& catalogue = CreateGameObject("SkinMN").AddComponent<SkinMN>();
    // Data has to be set before the first use, because GetCurrentSkin loads the catalogue on
    // demand.
    catalogue.Data = MakeData(3, 2);

    Skin& worn = catalogue.GetCurrentSkin();  // before any frame, so before Start
    catalogue.RemovePlayerSkin(worn);
    Frames(1);

    EXPECT_EQ(&worn, &catalogue.Data->ListCommonSkin[1]);
    // Start did not load again: the pool was filled once.
    EXPECT_EQ(catalogue.listRandom.size(), 2u);
    EXPECT_EQ(catalogue.listRandomChair.size(), 1u);
}

TEST_F(PoolTest, MisuseIsRefusedWithAClearError) {
    SkinMN& catalogue = StartMain();
    // The copies hold the same values at another address, which is enough for them to be refused.
    Skin copy = catalogue.Data->ListCommonSkin[1];
    Chairs chairCopy = catalogue.Data->ListCommonChair[1];
    EXPECT_THROW(catalogue.UpdateCurrSkin(copy), std::logic_error);
    EXPECT_THROW(catalogue.UnlockChair(chairCopy, 0), std::logic_error);
    EXPECT_THROW(catalogue.RemovePlayerSkin(copy), std::logic_error);
    // The refused calls left the selection as it was.
    EXPECT_EQ(catalogue.currentSkin, &catalogue.Data->ListCommonSkin[0]);

    SkinMN& empty = CreateGameObject("NoData").AddComponent<SkinMN>();
    try {
        empty.EnsureLoaded();
        FAIL() << "a catalogue without Data loaded";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "SkinMN on \"NoData\" has no catalogue Data");
    }
    empty.Data = MakeData(2, 0);
    // Setting Data is not enough: this one has two skins but no chairs, and a catalogue with an
    // empty chair list is refused too.
    EXPECT_THROW(empty.EnsureLoaded(), std::logic_error);
}

}  // namespace
