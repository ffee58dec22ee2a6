/*
 * Checks the rules that look at a whole list of levels rather than at one layout. Each test builds
 * small levels from JSON text, all on the same plain track, passes them in playing order to
 * `levels::SetBreaches` and compares the messages. A level's place in the list is its number in
 * those messages, counted from 1.
 */
#include <gtest/gtest.h>

#include "app/levels/set_rules.h"

namespace {

// Puts the given pieces after the floor and four walls; the comma is added only when there are
// any, to keep the JSON valid.
std::string Track(const std::string& pieces) {
    return R"({"type": "floor", "x": [-6, 6], "z": [-75, 0]},
        {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6})" +
           (pieces.empty() ? "" : ", " + pieces);
}

// `generated` adds the block that marks a level as the generator's work, which the rule on new
// hazards looks at.
content::LevelLayout Level(const std::string& name, const std::string& pieces, bool generated) {
    const std::string origin = generated ? R"("generated": {"tier": 2, "seed": 1},)" : "";
    return content::ParseLevel(
        R"({"name": ")" + name + R"(", )" + origin + R"( "pieces": [)" + Track(pieces) + "]}",
        name + ".json");
}

const char* kCrate = R"({"type": "block", "x": [-1, 1], "z": [-40, -39], "height": 1})";
const char* kPillar = R"({"type": "pillar", "at": [2, -30], "radius": 0.6, "height": 2})";
const char* kBarrier = R"({"type": "barrier", "x": [-6, 6], "z": [-35, -34.4], "height": 0.35})";

// Keeps the order in which the breaches are reported; the tests below rely on it when they index
// the result.
std::vector<std::string> Rules(const std::vector<content::LevelLayout>& levels) {
    std::vector<std::string> rules;
    for (const tools::Breach& b : levels::SetBreaches(levels))
        rules.push_back(b.rule + ": " + b.detail);
    return rules;
}

// Levels 1 and 3 differ in name and in origin, yet hold the same crate, so both differences must
// be ignored.
TEST(SetRules, FindsTwoLevelsWithOneLayoutWhateverTheirNames) {
    const auto rules = Rules(
        {Level("One", kCrate, false), Level("Two", kPillar, false), Level("Three", kCrate, true)});
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(rules.front(),
              "no two levels share a layout: level 3 (\"Three\") is level 1 (\"One\") again");
}

// The barrier has a lesson: it must arrive with nothing but plain blocks beside it, then keep to
// one companion in the next two generated levels that hold it.
TEST(SetRules, ANewHazardArrivesAloneAndThenPairsWithOne) {
    const std::string crateAndPillar = std::string(kCrate) + ", " + kPillar;
    const std::string everything = crateAndPillar + ", " + kBarrier;
    EXPECT_EQ(Rules({Level("Crates", crateAndPillar, false), Level("Hurdles", kBarrier, true),
                     Level("Pair", std::string(kBarrier) + ", " + kCrate, true)})
                  .size(),
              2u);  // only the variety: too few kinds, none of them new
    // The crate moves one unit to the left so that "Mix" isn't the same layout as "All", which
    // would add a breach of the shared layout rule.
    const std::string movedCrate =
        R"({"type": "block", "x": [-2, 0], "z": [-40, -39], "height": 1})";
    const auto rules = Rules({Level("Crates", crateAndPillar, false),
                              Level("All", everything, true), Level("Hurdles", kBarrier, true),
                              Level("Mix", movedCrate + ", " + kPillar + ", " + kBarrier, true)});
    ASSERT_GE(rules.size(), 2u);
    EXPECT_EQ(rules[0],
              "one new thing at a time: the barrier arrives on level 2 (\"All\") beside another "
              "hazard");
    // The barrier arrives on level 2, so levels 3 and 4 are the two that may pair it with one
    // kind; "Mix" has both a block and a pillar.
    EXPECT_EQ(rules[1],
              "one new thing at a time: level 4 (\"Mix\") mixes the new barrier with 2 other "
              "kinds; one is enough so soon");
}

// A lone block is one kind and not a new one, so both counts fall short and each gives its own
// message.
TEST(SetRules, AsksForEightKindsOfHazardThreeOfThemNew) {
    const auto rules = Rules({Level("Crates", kCrate, false)});
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0], "variety: the levels hold 1 kinds of hazard, at least 8 needed");
    EXPECT_EQ(rules[1], "variety: 0 kinds of hazard are new to the game, at least 3 needed");
}

}  // namespace
