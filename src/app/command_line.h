#pragma once

#include <filesystem>
#include <functional>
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
    // Every level plays this layout file in place of its own.
    std::optional<std::filesystem::path> levelFile;
    // Draw every skin on every chair into this PNG and quit.
    std::optional<std::filesystem::path> contentSheet;
    // Write the run's input into this script, to replay it headless.
    std::optional<std::filesystem::path> recordFile;
    // The autopilot plays the player's racer in this style.
    std::optional<std::string> autopilot;
    // Print the usage and quit.
    bool help = false;
    // Set by a script's start: the run keeps its store in memory and saves nothing.
    bool freshStore = false;
    // Set by a script's start: full-screen ads wait for a press on their close control.
    bool adsClosedByViewer = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

// One option of the command line: the parser and the usage text both come from the table of them.
struct CommandLineFlag {
    // Reads the flag's value (empty for a switch) into the options; false when it does not fit.
    using Reader = std::function<bool(const std::string& value, Options& options)>;
    std::string name;
    std::string value;  // what the value is, in the usage; empty for a switch
    std::string help;
    Reader read;
    std::string needs;  // the sentence for a missing or unfit value
};
const std::vector<CommandLineFlag>& CommandLineFlags();

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// Every flag with its value and what it does, and the other commands.
std::string Usage();

}  // namespace app
