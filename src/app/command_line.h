#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool demo = false;
    bool developmentRun = false;
    std::optional<std::string> scene;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> traceFile;
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::vector<std::pair<std::string, int>> setInts;
    std::vector<std::pair<std::string, std::string>> setStrings;
    // Windowed runs: frames a second our loop allows (0: as fast as possible).
    int fps = 60;
    std::optional<std::filesystem::path> screenshot;
    // Headless runs that still draw (offscreen), so they can take screenshots.
    bool render = false;
    // Overrides how the simulated network answers the game's ad units.
    std::optional<std::filesystem::path> adsFile;
    // Draw every skin on every chair into this PNG and quit.
    std::optional<std::filesystem::path> contentSheet;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
