/*
 * Checks that DataBase saves a record as compact JSON under a store key and reads it back, and
 * that Read gives nothing for text that is not such a record.
 */
#include <gtest/gtest.h>

#include "game_base/data_base.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

struct Flags {
    bool isLock = true;
    bool isCurrent = false;
    SWIVEL_JSON_RECORD(Flags, isLock, isCurrent)
};

class DataBaseTest : public testing_support::WorldTest {};

TEST_F(DataBaseTest, SaveWritesCompactJsonUnderTheKey) {
    // Both values are the opposite of the defaults in Flags, so a Read that returned a default
    // record would fail.
    game::DataBase<Flags>::Save("skin", Flags{false, true});
    EXPECT_EQ(Store::GetString("skin"), R"({"isLock":false,"isCurrent":true})");
    auto back = game::DataBase<Flags>::Read("skin");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isLock);
    EXPECT_TRUE(back->isCurrent);
}

TEST_F(DataBaseTest, NoRecordForAbsentEmptyOrForeignText) {
    struct Case {
        std::optional<std::string> stored;
        bool logs;
    };
    // The absent case must come first, while "chair" is still unset. "{broken" is not JSON and
    // "[true]" is JSON but not an object; both log one line, while absent and empty text stay
    // quiet.
    for (const Case& c : {Case{std::nullopt, false}, Case{"", false}, Case{"{broken", true},
                          Case{"[true]", true}}) {
        if (c.stored)
            Store::SetString("chair", *c.stored);
        size_t logsBefore = world->trace().EventsNamed("log").size();
        EXPECT_FALSE(game::DataBase<Flags>::Read("chair")) << c.stored.value_or("(absent)");
        EXPECT_EQ(world->trace().EventsNamed("log").size() - logsBefore, c.logs ? 1u : 0u);
        EXPECT_EQ(Store::GetString("chair", "(absent)"),
                  c.stored.value_or("(absent)"));  // nothing overwritten
    }
}

}  // namespace
