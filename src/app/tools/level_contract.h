#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/tools/breach.h"
#include "app/tools/sim_report.h"

namespace tools {

// What every shipped level must show in the simulation, in numbers.
namespace contract {
inline constexpr double kCarefulWins = 0.80;
inline constexpr double kShortestMedian = 8.0;
inline constexpr double kLongestMedian = 30.0;
inline constexpr double kSlowWins = 0.10;
// Up to this level a slow player must win now and then.
inline constexpr int kSlowWinsUpTo = 50;
// Bots may fall into pits this much more often than a careful player (a share of their races)
// before a level counts as one the bots cannot read.
inline constexpr double kBotFallAllowance = 0.01;
}  // namespace contract

// The rules one level breaks, judged on its summaries (one a style played; careful, casual and
// slow are looked for by name): careful wins, every race ends within its median bounds, nobody
// falls but into a pit (and into none on a level without pits), nobody leaves over a wall, bots
// fall no more often than a careful player and never stand still, slow wins now and then on
// the early levels.
// `level` is the place it plays in (the summaries' own level may be another: a layout tried out
// in one place for another).
std::vector<Breach> LevelBreaches(const std::vector<const LevelSummary*>& styles, int level,
                                  bool hasPits);

// Every level's breaches, each told "level N: ...", then the casual curve's over the tiers.
std::vector<Breach> ContractBreaches(const std::vector<LevelSummary>& levels,
                                     const std::function<bool(int level)>& hasPits);

// A share as the breaches say it ("85%"), and a time ("8.4 s").
std::string Percent(double share);
std::string Seconds(double seconds);

// "the contract: met", or a line for each breach.
void PrintContract(const std::vector<Breach>& breaches, std::ostream& out);

}  // namespace tools
