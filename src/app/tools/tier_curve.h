#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/tools/breach.h"
#include "app/tools/sim_report.h"

namespace tools {

// The levels of one style in one tier of ten (levels 1-10, 11-20, ...), summed up.
struct TierSummary {
    std::string style;
    int tier = 1;
    int firstLevel = 0, lastLevel = 0;
    int runs = 0;
    int playerWins = 0;
    // The mean of the levels' win rates, and the level furthest below it.
    double meanWinRate = 0;
    int lowestLevel = 0;
    double lowestWinRate = 0;
    int falls = 0, botFalls = 0, stillBots = 0, overWall = 0, noEnd = 0;
    // The shortest and the longest of the levels' median races.
    double shortestMedian = 0, longestMedian = 0;
};

// How a casual player's wins must fall over the tiers.
namespace curve {
inline constexpr int kLevelsPerTier = 10;
inline constexpr double kFirstTierLow = 0.95;
inline constexpr int kLastTier = 10;
inline constexpr double kLastTierLow = 0.35, kLastTierHigh = 0.55;
// No tier this much above the one before; no level this much below its tier's mean.
inline constexpr double kMostRise = 0.05;
inline constexpr double kMostBelowMean = 0.25;
}  // namespace curve

int TierOfLevel(int level);

// One summary per style and tier, in the order of `levels` (styles as played, levels rising).
std::vector<TierSummary> SummariseTiers(const std::vector<LevelSummary>& levels);
void PrintTierTable(const std::vector<TierSummary>& tiers, std::ostream& out);

// Where the casual curve breaks its bounds: the first tier's wins in 95-100%, the last tier's
// in 35-55%, no tier more than 5 points above the one before, no level more than 25 points below
// its tier's mean.
std::vector<Breach> CurveBreaches(const std::vector<LevelSummary>& levels);

}  // namespace tools
