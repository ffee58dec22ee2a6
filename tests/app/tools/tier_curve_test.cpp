/*
 * Feeds invented level summaries to the tier summing and to the curve's rules, with no race run.
 * Two small builders make the levels, and the breaches that come back are flattened to "rule:
 * detail" lines. Those lines are compared whole and in order, so the wording and rounding of a
 * breach are under test along with the judgement.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/tools/tier_curve.h"

namespace {

tools::LevelSummary Level(const char* style, int level, int wins, int runs = 100) {
    tools::LevelSummary s;
    s.style = style;
    s.level = level;
    s.runs = runs;
    s.playerWins = wins;
    s.medianSeconds = 8.0 + level * 0.1;
    return s;
}

// Casual wins for 20 levels in two tiers, each level's rate given.
std::vector<tools::LevelSummary> Casual(const std::vector<int>& wins) {
    std::vector<tools::LevelSummary> levels;
    // Levels count from 1, so entry 0 is level 1. The length of the list decides how many tiers
    // there are: 15 entries make one full tier and a half-filled one.
    for (size_t i = 0; i < wins.size(); ++i)
        levels.push_back(Level("casual", static_cast<int>(i) + 1, wins[i]));
    return levels;
}

std::vector<std::string> Rules(const std::vector<tools::Breach>& breaches) {
    std::vector<std::string> rules;
    rules.reserve(breaches.size());
    for (const tools::Breach& b : breaches)
        rules.push_back(b.rule + ": " + b.detail);
    return rules;
}

TEST(TierCurve, SumsEachStyleOverTiersOfTen) {
    std::vector<tools::LevelSummary> levels;
    for (int level = 1; level <= 12; ++level) {
        // The styles alternate, careful first: level n has its careful summary at index 2(n - 1)
        // and its casual one just after.
        levels.push_back(Level("careful", level, 90 + level % 3));
        levels.push_back(Level("casual", level, level == 4 ? 60 : 80));
    }
    // Odd indexes are casual: 7 is level 4 and 9 is level 5, both in the first tier.
    levels[7].falls = 2;
    levels[7].botFalls = 3;
    levels[9].stillBots = 1;
    const std::vector<tools::TierSummary> tiers = tools::SummariseTiers(levels);
    ASSERT_EQ(tiers.size(), 4u);
    EXPECT_EQ(tiers[0].style, "careful");
    EXPECT_EQ(tiers[0].tier, 1);
    EXPECT_EQ(tiers[1].style, "casual");
    const tools::TierSummary& casual = tiers[1];
    EXPECT_EQ(casual.firstLevel, 1);
    EXPECT_EQ(casual.lastLevel, 10);
    EXPECT_EQ(casual.runs, 1000);
    // Nine levels at 80% and level 4 at 60% make (9 x 80 + 60) / 10 = 78%.
    EXPECT_NEAR(casual.meanWinRate, 0.78, 1e-9);
    EXPECT_EQ(casual.lowestLevel, 4);
    EXPECT_DOUBLE_EQ(casual.lowestWinRate, 0.6);
    EXPECT_EQ(casual.falls, 2);
    EXPECT_EQ(casual.botFalls, 3);
    EXPECT_EQ(casual.stillBots, 1);
    EXPECT_DOUBLE_EQ(casual.shortestMedian, 8.1);
    EXPECT_DOUBLE_EQ(casual.longestMedian, 9.0);
    EXPECT_EQ(tiers[3].tier, 2);
    EXPECT_EQ(tiers[3].firstLevel, 11);
    // A tier cut short ends at the last level it was given, 12 here, not at 20.
    EXPECT_EQ(tiers[3].lastLevel, 12);

    std::ostringstream table;
    tools::PrintTierTable(tiers, table);
    EXPECT_NE(table.str().find("casual      1    1-10   1000    78.0%         4: 60%"),
              std::string::npos)
        << table.str();
}

struct CurveCase {
    const char* name;
    std::vector<int> casual;  // wins of 100 by level
    std::vector<std::string> breaches;
};

class Curve : public testing::TestWithParam<CurveCase> {};

TEST_P(Curve, HoldsItsBounds) {
    // Whole lists are compared, so an unexpected breach fails a case as surely as a missing one.
    EXPECT_EQ(Rules(tools::CurveBreaches(Casual(GetParam().casual))), GetParam().breaches);
}

// The last case's first tier averages (9 x 100 + 70) / 10 = 97%, and level 10 lies 27 points under
// it, past the 25 allowed. Each case's name becomes part of a test name, so it may hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Curve,
    testing::Values(
        CurveCase{"FallsWithinBounds",
                  {100, 98, 97, 99, 96, 95, 98, 96, 95, 97, 95, 93, 90, 88, 92, 86, 84, 88, 82, 80},
                  {}},
        CurveCase{"FirstTierTooHard",
                  {100, 90, 92, 91, 93, 90, 92, 91, 90, 91},
                  {"the curve starts easy: tier 1 (levels 1-10): casual wins 92.0%, at least "
                   "95.0% needed"}},
        CurveCase{"RisingFourPointsIsAllowed",
                  {96,  96,  96,  96,  96,  96,  96,  96,  96,  96,
                   100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                  {}},
        CurveCase{"FallingFastIsAllowed",
                  {95, 95, 95, 95, 95, 95, 95, 95, 95, 95, 60, 60, 60, 60, 60},
                  {}},
        CurveCase{"ALevelFarBelowItsTier",
                  {100, 100, 100, 100, 100, 100, 100, 100, 100, 70},
                  {"levels keep to their tier: level 10: casual wins 70.0%, more than 25 points "
                   "below tier 1 (levels 1-10)'s 97.0%"}}),
    [](const testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

// The tenth tier must end between 35 and 55%, and no tier climb more than 5 points.
TEST(TierCurve, JudgesTheLastTierAndEveryRise) {
    std::vector<int> wins;
    // Tier 5 stands 6 points above tier 4, and tier 10 ends at 30%. The steepest drop, 55 to 30,
    // is no breach.
    const int means[10] = {97, 90, 85, 80, 86, 70, 65, 60, 55, 30};
    for (int mean : means)
        wins.insert(wins.end(), 10, mean);
    const std::vector<std::string> breaches = Rules(tools::CurveBreaches(Casual(wins)));
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_EQ(breaches[0],
              "the curve falls: tier 5 (levels 41-50): casual wins 86.0%, more than 5 points "
              "above tier 4's 80.0%");
    EXPECT_EQ(breaches[1],
              "the curve ends hard: tier 10 (levels 91-100): casual wins 30.0%, 35.0% to 55.0% "
              "needed");
}

}  // namespace
