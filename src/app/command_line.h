#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/frames/flag_table.h"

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
    // Every level plays this layout file in place of its own.
    std::optional<std::filesystem::path> levelFile;
    // Draw every skin on every chair into this PNG and quit.
    std::optional<std::filesystem::path> contentSheet;
    std::optional<std::filesystem::path> appIcons;
    // Write the run's input into this script, to replay it headless.
    std::optional<std::filesystem::path> recordFile;
    // The autopilot plays the player's racer in this style.
    std::optional<std::string> autopilot;
    // Time each phase of every frame and print the table at the end.
    bool profile = false;
    // Print the usage and quit.
    bool help = false;
    // Print the version and quit.
    bool version = false;
    // Set by a script's start: the run keeps its store in memory and saves nothing.
    bool freshStore = false;
    // Set by a script's start: full-screen ads wait for a press on their close control.
    bool adsClosedByViewer = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

// One option of the command line: the parser, the usage and --help all come from the table.
using CommandLineFlag = Flag<Options>;
const std::vector<CommandLineFlag>& CommandLineFlags();

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// Every flag with its value and what it does, and the other commands.
std::string Usage();
// "swivel 0.1.0".
std::string VersionLine();

}  // namespace app
