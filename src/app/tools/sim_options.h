#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/frames/flag_table.h"
#include "app/tools/play_style.h"

namespace tools {

// What `swivel sim` is asked to play.
struct SimOptions {
    int firstLevel = 1;
    int lastLevel = 12;
    int runs = 20;
    std::vector<PlayStyle> styles;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> csvFile;
    // The win-rate chart is drawn only when asked for.
    std::optional<std::filesystem::path> chartFile;
    // Worker processes; 0: one per core.
    int jobs = 0;
    // Every level plays this layout in place of its own.
    std::optional<std::filesystem::path> levelFile;
    // Print the sim's help and quit.
    bool help = false;
};

struct SimParse {
    std::optional<SimOptions> options;
    std::string error;  // set when options is empty
};

// One option of `swivel sim`: the parser, the usage, the help and the README's table read it.
using SimOption = app::Flag<SimOptions>;
const std::vector<SimOption>& SimOptionTable();

// The arguments after `sim`.
SimParse ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();
// The usage, then every option with what it does.
std::string SimHelp();

}  // namespace tools
