/*
 * Checks which rules of the level contract a set of per-style results breaks. The parameterised
 * test builds a summary for each style from a case's short figures, hands pointers to them to
 * LevelBreaches with the level number and whether the level has pits, and compares the names of
 * the broken rules with the case's list. A separate test passes two levels to ContractBreaches,
 * which judges the levels and also how results change from one to the next.
 */
#include <gtest/gtest.h>

#include "app/tools/level_contract.h"

namespace {

// One style's results in short form. The cases fill it by position, so the order of the fields
// matters: in {"casual", 70, 10.0, 0, 0, 0, 0, 1} the last 1 is noEnd. Counts left out stay 0,
// which breaks no rule.
struct Style {
    const char* name;
    int wins;
    double median;
    int falls = 0;
    int botFalls = 0;
    int stillBots = 0;
    int overWall = 0;
    int noEnd = 0;
};

std::vector<tools::LevelSummary> Summaries(int level, const std::vector<Style>& styles) {
    std::vector<tools::LevelSummary> out;
    for (const Style& s : styles) {
        tools::LevelSummary l;
        l.style = s.name;
        l.level = level;
        // With 100 runs a style, wins and falls read directly as percentages.
        l.runs = 100;
        l.playerWins = s.wins;
        l.medianSeconds = s.median;
        l.falls = s.falls;
        // Two bots a race, so a rate of bot falls is out of 200 for each style.
        l.bots = 200;
        l.botFalls = s.botFalls;
        l.stillBots = s.stillBots;
        l.overWall = s.overWall;
        l.noEnd = s.noEnd;
        out.push_back(l);
    }
    return out;
}

struct ContractCase {
    const char* name;
    int level;
    bool hasPits;
    std::vector<Style> styles;
    std::vector<std::string> rules;
};

class Contract : public testing::TestWithParam<ContractCase> {};

TEST_P(Contract, NamesEveryRuleALevelBreaks) {
    const ContractCase& c = GetParam();
    // The pointers below point into this vector, so it has to outlive them and must not grow once
    // they are taken.
    const std::vector<tools::LevelSummary> summaries = Summaries(c.level, c.styles);
    std::vector<const tools::LevelSummary*> styles;
    styles.reserve(summaries.size());
    for (const tools::LevelSummary& s : summaries)
        styles.push_back(&s);
    std::vector<std::string> rules;
    for (const tools::Breach& b : tools::LevelBreaches(styles, c.level, c.hasPits))
        rules.push_back(b.rule);
    // Compares whole lists, so an extra breach or a different order fails as well as a missing
    // one.
    EXPECT_EQ(rules, c.rules);
}

// These three together keep the contract, as the Fair case shows. The other cases mostly change
// one figure, so that a breach can be put down to that change.
const Style kCareful{"careful", 92, 9.0};
const Style kCasual{"casual", 70, 10.0};
const Style kSlow{"slow", 20, 14.0};

// Some cases pair up to show where a rule applies: 9 slow wins break it at level 20, while none at
// all pass at level 51. In the case about bots falling more, the bots fell 6 + 3 + 0 times in 600
// races, 1.5%, against none for the careful player.
INSTANTIATE_TEST_SUITE_P(
    Levels, Contract,
    testing::Values(
        ContractCase{"Fair", 20, false, {kCareful, kCasual, kSlow}, {}},
        ContractCase{"CarefulLosesTooOften",
                     20,
                     false,
                     {{"careful", 79, 9.0}, kCasual, kSlow},
                     {"careful wins"}},
        ContractCase{
            "SlowNeverWinsEarly", 20, false, {kCareful, kCasual, {"slow", 9, 14.0}}, {"slow wins"}},
        ContractCase{"SlowNeverWinsLate", 51, false, {kCareful, kCasual, {"slow", 0, 14.0}}, {}},
        ContractCase{
            "TooQuick", 20, false, {{"careful", 95, 7.9}, kCasual, kSlow}, {"race length"}},
        ContractCase{
            "TooLong", 20, false, {kCareful, kCasual, {"slow", 20, 30.5}}, {"race length"}},
        ContractCase{"ARaceNeverEnds",
                     20,
                     false,
                     {kCareful, {"casual", 70, 10.0, 0, 0, 0, 0, 1}, kSlow},
                     {"every race ends"}},
        ContractCase{"OverAWall",
                     20,
                     true,
                     {kCareful, {"casual", 70, 10.0, 0, 0, 0, 1}, kSlow},
                     {"walls hold"}},
        ContractCase{"AFallWithoutAPit",
                     20,
                     false,
                     {kCareful, {"casual", 70, 10.0, 1}, kSlow},
                     {"falls only into pits"}},
        ContractCase{"FallsIntoPits",
                     20,
                     true,
                     {{"careful", 92, 9.0, 2}, {"casual", 70, 10.0, 9, 4}, kSlow},
                     {}},
        // The bots' share of falls, over all their races, against the careful player's.
        ContractCase{"BotsFallMoreThanACarefulPlayer",
                     20,
                     true,
                     {{"careful", 92, 9.0, 0, 6}, {"casual", 70, 10.0, 5, 3}, kSlow},
                     {"bots fall no more than a careful player"}},
        ContractCase{"AWedgedBot",
                     20,
                     false,
                     {kCareful, kCasual, {"slow", 20, 14.0, 0, 0, 1}},
                     {"bots keep moving"}}),
    [](const testing::TestParamInfo<ContractCase>& info) { return info.param.name; });

// Level 2 breaks the careful rule with 70 wins, and casual rises from 90 wins to 96 between the
// levels, which breaks the curve rule. The level's own breach comes before the curve's.
TEST(Contract, TellsEachLevelsBreachesAndTheCurves) {
    std::vector<tools::LevelSummary> levels = Summaries(1, {kCareful, {"casual", 90, 10.0}, kSlow});
    for (tools::LevelSummary& s : Summaries(2, {{"careful", 70, 9.0}, {"casual", 96, 10.0}, kSlow}))
        levels.push_back(s);
    const std::vector<tools::Breach> breaches =
        tools::ContractBreaches(levels, [](int) { return false; });
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_EQ(breaches[0].rule, "careful wins");
    EXPECT_EQ(breaches[0].detail, "level 2: 70% of 100 races, at least 80% needed");
    EXPECT_EQ(breaches[1].rule, "the curve starts easy");
}

}  // namespace
