#pragma once

#include <filesystem>
#include <vector>

#include "app/tools/sim_report.h"

namespace tools {

// Draws a bar chart of the player's win rate per level, one bar for each style played, into a
// PNG. Throws std::runtime_error naming the file when it cannot be written.
void WriteWinRateChart(const std::vector<LevelSummary>& summaries,
                       const std::filesystem::path& file);

}  // namespace tools
