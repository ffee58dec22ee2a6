/*
 * Tests how the catalogue of skins and chairs picks its selection, charges for unlocks and keeps
 * both across restarts. A test prepares the store and makeData first, then calls StartMain, which
 * loads the scene and lets the managers read them. After that it works on the live catalogue and
 * compares its flags, the stored text and the traced writes. Two parameterised suites cover
 * loading: one merges well-formed saved lists into the catalogue, the other feeds it text that is
 * not a valid record.
 */
#include "economy/skin_mn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/catalogue_fixture.h"

namespace {
using namespace engine;
using game::Chairs;
using game::Skin;
using game::SkinMN;
using game::UserData;
using testing_support::CatalogueTest;

// Gathers one flag per entry in list order, so a test can compare a whole list at once and also
// notices a change to an entry it did not mean to touch.
template <class Entry>
std::vector<bool> Locks(const std::vector<Entry>& list) {
    std::vector<bool> locks;
    locks.reserve(list.size());
    for (const Entry& e : list)
        locks.push_back(e.isLock);
    return locks;
}
template <class Entry>
std::vector<bool> CurrentFlags(const std::vector<Entry>& list) {
    std::vector<bool> flags;
    flags.reserve(list.size());
    for (const Entry& e : list)
        flags.push_back(e.isCurrent);
    return flags;
}

using Flags = std::vector<bool>;

TEST_F(CatalogueTest, AFirstRunSelectsTheDefaultsAndStoresNothing) {
    // Replaced before StartMain, because the scene calls makeData while it loads; a later change
    // would only show at the next load.
    makeData = [] {
        auto data = MakeData(3, 3);
        data->ListCommonSkin[2].isCurrent = true;   // editor flags on skins are cleared
        data->ListCommonChair[2].isCurrent = true;  // and on chairs left alone
        data->ListCommonChair[1].isLock = false;
        return data;
    };
    SkinMN& catalogue = StartMain();
    const game::SkinData& data = *catalogue.Data;

    // The selection is a pointer into the catalogue's own vector, so these checks compare
    // addresses. Growing the list could move its entries and leave the pointer dangling.
    EXPECT_EQ(catalogue.currentSkin, &data.ListCommonSkin[0]);
    EXPECT_EQ(CurrentFlags(data.ListCommonSkin), (Flags{true, false, false}));
    EXPECT_EQ(catalogue.currentChair, &data.ListCommonChair[0]);
    // The selected chair and the chair flags disagree here: chair 0 is selected without a flag,
    // while chair 2 keeps the flag it came with.
    EXPECT_EQ(CurrentFlags(data.ListCommonChair), (Flags{false, false, true}));
    EXPECT_EQ(Locks(data.ListCommonSkin), (Flags{false, true, true}));
    EXPECT_EQ(Locks(data.ListCommonChair), (Flags{false, false, true}));
    EXPECT_TRUE(StoreWrites(game::keys::skin).empty());
    EXPECT_TRUE(StoreWrites(game::keys::chair).empty());
}

TEST_F(CatalogueTest, SavesCompactRecordsSkinFirst) {
    makeData = [] { return MakeData(2, 1); };
    SkinMN& catalogue = StartMain();
    catalogue.Save();

    // The skin record holds both lists, the chair record only the chairs. Chair 0 is saved with
    // isCurrent false although it is the default selection.
    EXPECT_EQ(
        Stored(game::keys::skin),
        R"({"ListCommonSkin":[{"isLock":false,"isCurrent":true},{"isLock":true,"isCurrent":false}],)"
        R"("ListCommonChair":[{"isLock":false,"isCurrent":false}]})");
    EXPECT_EQ(Stored(game::keys::chair),
              R"({"ListCommonChair":[{"isLock":false,"isCurrent":false}]})");
    std::vector<std::string> keys;
    // The trace keeps the string writes in the order they happened, which the stored values alone
    // could not show.
    for (const auto& event : world->trace().EventsNamed("store.str"))
        keys.push_back(event["key"]);
    EXPECT_EQ(keys, (std::vector<std::string>{"skin", "chair"}));
}

TEST_F(CatalogueTest, UnlockingAtExactlyTheBalanceLeavesZeroAndKeepsTheSelection) {
    // The gold is stored before the scene loads, so the wallet starts out with it.
    world->store().SetInt(game::keys::gold, 300);
    SkinMN& catalogue = StartMain();
    game::SkinData& data = *catalogue.Data;
    Skin& skin = data.ListCommonSkin[2];
    // MakeData prices skin 2 at 200; 300 makes the price equal to the whole balance.
    skin.priceUnlock = 300;

    EXPECT_FALSE(catalogue.CanUnlock(301));
    ASSERT_TRUE(catalogue.CanUnlock(300));
    catalogue.UnLockSkin(skin, skin.priceUnlock);

    EXPECT_EQ(UserData::Instance->gold, 0);
    EXPECT_EQ(StoreWrites(game::keys::gold).back(), "0");
    EXPECT_FALSE(skin.isLock);
    // Unlocking does not select: skin 0 is still the current one, and the record below flags it
    // alone.
    EXPECT_EQ(catalogue.currentSkin, &data.ListCommonSkin[0]);
    EXPECT_EQ(Stored(game::keys::skin),
              R"({"ListCommonSkin":[{"isLock":false,"isCurrent":true},)"
              R"({"isLock":true,"isCurrent":false},{"isLock":false,"isCurrent":false}],)"
              R"("ListCommonChair":[{"isLock":false,"isCurrent":false},)"
              R"({"isLock":true,"isCurrent":false},{"isLock":true,"isCurrent":false}]})");
    // Unlocking a skin writes the chair record too, once.
    EXPECT_EQ(StoreWrites(game::keys::chair).size(), 1u);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"UnlockSkin"}));
}

TEST_F(CatalogueTest, UnlockingAChairChargesAndSavesWithoutALogLine) {
    world->store().SetInt(game::keys::gold, 1000);
    SkinMN& catalogue = StartMain();
    Chairs& chair = catalogue.Data->ListCommonChair[1];

    catalogue.UnlockChair(chair, 100);

    EXPECT_EQ(UserData::Instance->gold, 900);
    EXPECT_FALSE(chair.isLock);
    EXPECT_EQ(Stored(game::keys::chair),
              R"({"ListCommonChair":[{"isLock":false,"isCurrent":false},)"
              R"({"isLock":false,"isCurrent":false},{"isLock":true,"isCurrent":false}]})");
    // The other way round as well: unlocking a chair writes the skin record once. Only the skin
    // unlock leaves a log line.
    EXPECT_EQ(StoreWrites(game::keys::skin).size(), 1u);
    EXPECT_TRUE(LogLines().empty());
}

// A kill between the charge and the unlock must not take the gold and leave the entry locked.
TEST_F(CatalogueTest, AnUnlockSavesTheChargeAndTheEntryTogether) {
    world->store().SetInt(game::keys::gold, 1000);
    SkinMN& catalogue = StartMain();
    catalogue.UnLockSkin(catalogue.Data->ListCommonSkin[1], 100);
    catalogue.UnlockChair(catalogue.Data->ListCommonChair[1], 100);
    std::vector<Json> saves = world->trace().EventsNamed("store.save");
    // Stops the test before the index below, where size() - 2 is unsigned and would wrap round
    // with fewer than two saves.
    ASSERT_GE(saves.size(), 2u);
    const Json together = Json::array({"gold", "skin", "chair"});
    // The last two saves belong to the two unlocks. Each lists all three keys, whichever kind of
    // entry was bought, so gold and locks reach the file in one step.
    EXPECT_EQ(saves[saves.size() - 2]["keys"], together);
    EXPECT_EQ(saves.back()["keys"], together);
}

TEST_F(CatalogueTest, TheSelectionSurvivesARestart) {
    SkinMN& catalogue = StartMain();
    game::SkinData& data = *catalogue.Data;
    // Both chosen entries are still locked in this catalogue, and selecting them works all the
    // same.
    catalogue.UpdateCurrSkin(data.ListCommonSkin[1]);
    catalogue.UpdateCurrChair(data.ListCommonChair[2]);

    EXPECT_EQ(CurrentFlags(data.ListCommonSkin), (Flags{false, true, false}));
    EXPECT_EQ(CurrentFlags(data.ListCommonChair), (Flags{false, false, true}));
    // Two selections, two writes of each key: choosing a skin or a chair saves both records.
    EXPECT_EQ(StoreWrites(game::keys::skin).size(), 2u);
    EXPECT_EQ(StoreWrites(game::keys::chair).size(), 2u);

    // Becomes empty when the old manager is destroyed, which proves that the checks below look at
    // a new one. The references taken before the reload must not be used after it.
    Ref<SkinMN> old = catalogue;
    SkinMN& restarted = Reload();
    ASSERT_FALSE(old);
    const game::SkinData& fresh = *restarted.Data;
    EXPECT_EQ(restarted.currentSkin, &fresh.ListCommonSkin[1]);
    EXPECT_EQ(restarted.currentChair, &fresh.ListCommonChair[2]);
    EXPECT_EQ(CurrentFlags(fresh.ListCommonChair), (Flags{false, false, true}));
}

TEST_F(CatalogueTest, TheRarityIsNotConsulted) {
    SkinMN& catalogue = StartMain();
    // The addresses are compared, so the getters have to return the common list itself and not an
    // equal copy.
    for (auto type : {game::SkinType::COMMON, game::SkinType::ULTRALEGENDRY}) {
        EXPECT_EQ(&catalogue.GetSkins(type), &catalogue.Data->ListCommonSkin);
    }
    for (auto type : {game::ChairType::RARE, game::ChairType::ULTRALEGENDARY}) {
        EXPECT_EQ(&catalogue.GetCHairs(type), &catalogue.Data->ListCommonChair);
    }
    EXPECT_EQ(catalogue.GetPrice(), 50);
}

// One saved element list, stored under both keys; the catalogue has three of each, entry 0
// unlocked and the others locked.
struct MergeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must not repeat within the suite.
    const char* name;
    // Not owned: the text behind it has to outlive the tests, so the lists are kept in constants
    // at namespace scope.
    const char* elements;
    Flags locks;
    // Index of the expected selection, the same for skins and chairs.
    int current;
};

class CatalogueMerge : public CatalogueTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(CatalogueMerge, MatchesSavedElementsByPosition) {
    const MergeCase& c = GetParam();
    // The chair list inside the skin record is left empty, so the chair results can only come from
    // the record under the chair key.
    world->store().SetString(game::keys::skin, std::string(R"({"ListCommonSkin":)") + c.elements +
                                                   R"(,"ListCommonChair":[]})");
    world->store().SetString(game::keys::chair,
                             std::string(R"({"ListCommonChair":)") + c.elements + "}");
    SkinMN& catalogue = StartMain();
    const game::SkinData& data = *catalogue.Data;

    EXPECT_EQ(Locks(data.ListCommonSkin), c.locks);
    EXPECT_EQ(Locks(data.ListCommonChair), c.locks);
    EXPECT_EQ(IndexOf(data.ListCommonSkin, catalogue.currentSkin), c.current);
    EXPECT_EQ(IndexOf(data.ListCommonChair, catalogue.currentChair), c.current);
    // Holds even where no saved element was flagged: the skin that is selected by default gets its
    // flag on loading.
    EXPECT_TRUE(catalogue.currentSkin->isCurrent);
    EXPECT_TRUE(LogLines().empty());
}

constexpr const char* kU = R"({"isLock":false,"isCurrent":false})";
constexpr const char* kL = R"({"isLock":true,"isCurrent":false})";
constexpr const char* kC = R"({"isLock":false,"isCurrent":true})";

std::string List(std::initializer_list<const char*> elements) {
    std::string text = "[";
    // The text starts as "[", so a length above 1 means an element is already in and a comma is
    // due. Two elements give "[a,b]", none gives "[]".
    for (const char* e : elements)
        text += (text.size() > 1 ? "," : "") + std::string(e);
    return text + "]";
}

// Static storage for the element lists the cases point at.
const std::string kLongerList = List({kU, kU, kC, kC});
const std::string kSameLength = List({kU, kC, kU});
const std::string kShorterList = List({kU, kC});
const std::string kShorterNoCurrent = List({kU});
const std::string kTwoFlagged = List({kC, kU, kC});
const std::string kLockedFirst = List({kL, kC, kL});

// In "Longer" elements 2 and 3 are flagged, but the catalogue ends at entry 2, so 2 is selected.
// "TwoFlaggedLastWins" flags 0 and 2, and the later one wins. "SavedLocksWin" locks entry 0, which
// the catalogue has open, and opens entry 1, which it has locked.
INSTANTIATE_TEST_SUITE_P(
    SavedLists, CatalogueMerge,
    testing::Values(MergeCase{"SameLength", kSameLength.c_str(), {false, false, false}, 1},
                    // The extra element is ignored, current or not.
                    MergeCase{"Longer", kLongerList.c_str(), {false, false, false}, 2},
                    // Entries added since the save keep their catalogue flags.
                    MergeCase{"Shorter", kShorterList.c_str(), {false, false, true}, 1},
                    MergeCase{
                        "ShorterWithNoCurrent", kShorterNoCurrent.c_str(), {false, true, true}, 0},
                    MergeCase{"TwoFlaggedLastWins", kTwoFlagged.c_str(), {false, false, false}, 2},
                    MergeCase{"SavedLocksWin", kLockedFirst.c_str(), {true, false, true}, 1},
                    MergeCase{"Empty", "[]", {false, true, true}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Text under "skin" and "chair" that is no record: the defaults apply, the bad text stays
// until the next save, and each key is reported once (an empty string is simply absent).
struct BadTextCase {
    const char* name;
    const char* text;
    bool reported;
};

class CatalogueBadText : public CatalogueTest, public testing::WithParamInterface<BadTextCase> {};

TEST_P(CatalogueBadText, IsTreatedAsNoRecord) {
    const BadTextCase& c = GetParam();
    world->store().SetString(game::keys::skin, c.text);
    world->store().SetString(game::keys::chair, c.text);
    SkinMN& catalogue = StartMain();
    const game::SkinData& data = *catalogue.Data;

    EXPECT_EQ(catalogue.currentSkin, &data.ListCommonSkin[0]);
    EXPECT_EQ(catalogue.currentChair, &data.ListCommonChair[0]);
    EXPECT_EQ(Locks(data.ListCommonSkin), (Flags{false, true, true}));
    // Loading must not overwrite text it could not use, so both keys still hold exactly what was
    // put there.
    EXPECT_EQ(Stored(game::keys::skin), c.text);
    EXPECT_EQ(Stored(game::keys::chair), c.text);
    // The order counts: the skin record is reported before the chair record.
    const std::vector<std::string> expected =
        c.reported
            ? std::vector<std::string>{R"(Ignored the saved "skin": it is not a valid record)",
                                       R"(Ignored the saved "chair": it is not a valid record)"}
            : std::vector<std::string>{};
    EXPECT_EQ(LogLines(), expected);
}

// Several rows are well-formed JSON and still no record: an array at the top, an object without
// the lists, a list given as text, and flags given as numbers where booleans belong.
INSTANTIATE_TEST_SUITE_P(
    Texts, CatalogueBadText,
    testing::Values(BadTextCase{"NotJson", "{\"ListCommonSkin\":[", true},
                    BadTextCase{"Garbage", "skin please", true}, BadTextCase{"AnArray", "[]", true},
                    BadTextCase{"NoMembers", "{}", true},
                    BadTextCase{"FlagAsNumber",
                                R"({"ListCommonSkin":[{"isLock":0,"isCurrent":1}],)"
                                R"("ListCommonChair":[{"isLock":0,"isCurrent":1}]})",
                                true},
                    BadTextCase{"ListAsText", R"({"ListCommonSkin":"all","ListCommonChair":"all"})",
                                true},
                    BadTextCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
