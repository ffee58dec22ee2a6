#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/play_style.h"

namespace tools {

// Where the chart goes unless --chart says otherwise: the folder the sim runs in.
inline constexpr const char* kDefaultChartFile = "sim-chart.png";

// What `swivel sim` is asked to play.
struct SimOptions {
    int firstLevel = 1;
    int lastLevel = 12;
    int runs = 20;
    std::vector<PlayStyle> styles;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> csvFile;
    std::filesystem::path chartFile = kDefaultChartFile;
    // Worker processes; 0: one per core.
    int jobs = 0;
    // Every level plays this layout in place of its own.
    std::optional<std::filesystem::path> levelFile;
};

struct SimParse {
    std::optional<SimOptions> options;
    std::string error;  // set when options is empty
    bool help = false;
};

// The arguments after `sim`.
SimParse ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();

}  // namespace tools
