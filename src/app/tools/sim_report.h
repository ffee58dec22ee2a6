#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/tools/race_workers.h"

namespace tools {

// The races of one style on one level, summed up.
struct LevelSummary {
    std::string style;
    int level = 0;
    int runs = 0;
    int playerWins = 0;
    int botWins = 0;
    // Races the player lost by falling into a pit.
    int falls = 0;
    // Racers, the player or bots, that left the track over a wall; the player's is a lost race of
    // its own.
    int overWall = 0;
    int noEnd = 0;
    // Bots over all the races (a race of level 3 on has two), those that fell into a pit and those
    // that stood still for more than five seconds short of the finish.
    int bots = 0;
    int botFalls = 0;
    int stillBots = 0;
    // Over the races that ended; none when no race did.
    std::optional<double> medianSeconds;
    double medianLaunches = 0;
    double cpuSeconds = 0;

    double winRate() const { return runs > 0 ? static_cast<double>(playerWins) / runs : 0.0; }
    // The share of the player's races and of the bots' that ended in a pit.
    double fallRate() const { return runs > 0 ? static_cast<double>(falls) / runs : 0.0; }
    double botFallRate() const { return bots > 0 ? static_cast<double>(botFalls) / bots : 0.0; }
};

// One summary per style and level, styles in the order played, levels rising.
std::vector<LevelSummary> Summarise(const std::vector<RaceRecord>& records,
                                    const std::vector<PlayStyle>& styles);

void PrintTable(const std::vector<LevelSummary>& summaries, std::ostream& out);
// Throws std::runtime_error naming the file when it cannot be written.
void WriteCsv(const std::vector<LevelSummary>& summaries, const std::filesystem::path& file);

}  // namespace tools
