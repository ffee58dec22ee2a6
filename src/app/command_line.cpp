/*
 * Turns the words of the command line into an Options value or a message saying what is wrong.
 * Each row of the flag table carries a reader that checks its own text and stores the result, and
 * ReadFlags applies the table to the arguments. ParseCommandLine then refuses combinations that no
 * single reader can see. Usage draws on the same table, so a flag added there reaches the parser
 * and the help together.
 */
#include "app/command_line.h"

#include "app/analytics_report.h"
#include "app/frames/parse_number.h"
#include "app/frames/run_limits.h"
#include "app/levels/levels_command.h"
#include "app/tools/play_style.h"
#include "app/tools/sim_options.h"

namespace app {

namespace {
// Splits at the first '=', so the value may hold more of them: "a=b=c" gives "a" and "b=c", and
// "a=" gives an empty value. Text with no '=' or with nothing before it is refused, and key and
// value are then left as they were.
bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

using Reader = CommandLineFlag::Reader;

// Builds a reader from a pointer to a bool member, so one function serves every plain switch. The
// text is ignored because a switch takes no value.
Reader Switch(bool Options::*field) {
    return [field](const std::string&, Options& o) {
        o.*field = true;
        return true;
    };
}

// The field's type is a template parameter because the options are optional strings and optional
// paths, and both can be assigned from the text.
template <class Field>
Reader NonEmpty(Field Options::*field) {
    return [field](const std::string& text, Options& o) {
        if (text.empty())
            return false;
        o.*field = text;
        return true;
    };
}

// Both ends of the range are accepted. Since the field is optional, a given 0 stays distinct from
// no limit given at all.
bool ReadSeconds(const std::string& text, Options& o) {
    double seconds = 0;
    // The comparisons are false for nan, so it fails them too.
    if (!ParseNumber(text, seconds) || !(seconds >= 0 && seconds <= kMaxRunSeconds))
        return false;
    o.seconds = seconds;
    return true;
}

bool ReadSeed(const std::string& text, Options& o) {
    std::uint64_t seed = 0;
    if (!ParseNumber(text, seed))
        return false;
    o.seed = seed;
    return true;
}

// Both halves must be good before anything is stored: "lives=3" appends {"lives", 3}, while
// "lives=x" appends nothing. Repeated flags add up in the order given, and a repeated key keeps
// both entries.
bool ReadSetInt(const std::string& text, Options& o) {
    std::string key, number;
    int parsed = 0;
    if (!SplitAssignment(text, key, number) || !ParseNumber(number, parsed))
        return false;
    o.setInts.emplace_back(key, parsed);
    return true;
}

// Unlike a number, the text may be empty: "name=" is accepted and stores an empty string under
// "name".
bool ReadSetString(const std::string& text, Options& o) {
    std::string key, value;
    if (!SplitAssignment(text, key, value))
        return false;
    o.setStrings.emplace_back(key, value);
    return true;
}

bool ReadFps(const std::string& text, Options& o) {
    return ParseNumber(text, o.fps) && o.fps >= 0;
}

// Only the name is kept, and only after StyleNamed has recognised it, so whoever looks the style
// up again by this name can expect to find it.
bool ReadAutopilot(const std::string& text, Options& o) {
    if (!tools::StyleNamed(text))
        return false;
    o.autopilot = text;
    return true;
}

// Another command's usage, set under ours.
std::string AlsoUsage(std::string usage) {
    const std::string prefix = "usage: ";
    // Searching backwards from position 0 tests only the start of the text. The seven characters
    // of the prefix become seven spaces, so "usage: swivel x" lines up under the command in our
    // own usage line; text without the prefix is kept whole.
    if (usage.rfind(prefix, 0) == 0)
        usage.replace(0, prefix.size(), prefix.size(), ' ');
    return usage + "\n";
}
}  // namespace

const std::vector<CommandLineFlag>& CommandLineFlags() {
    // Built once, on the first call, and shared by reference afterwards. The text after the reader
    // is the complaint for a refused value, and it is empty for switches, whose reader accepts
    // anything. The complaint for --seconds is made from kMaxRunSeconds, the same constant
    // ReadSeconds checks, so the two cannot drift apart.
    static const std::vector<CommandLineFlag> flags{
        {"--headless", "", "play without a window, 60 frames a second of game time",
         Switch(&Options::headless), ""},
        {"--demo", "", "play the built-in demo, a development run that keeps no save",
         Switch(&Options::demo), ""},
        {"--dev", "", "a development run: the trace and the developer's tools",
         Switch(&Options::developmentRun), ""},
        {"--scene", "NAME", "start in this scene", NonEmpty(&Options::scene),
         "--scene needs a scene name"},
        {"--seconds", "N", "stop after this many seconds", ReadSeconds,
         "--seconds needs a number of seconds from 0 to " +
             std::to_string(static_cast<long long>(kMaxRunSeconds))},
        {"--script", "FILE", "play this script (a recording replays frame for frame)",
         NonEmpty(&Options::scriptFile), "--script needs a file name"},
        {"--trace", "FILE", "write the run's events to this JSON-lines file",
         NonEmpty(&Options::traceFile), "--trace needs a file name"},
        {"--data-dir", "DIR", "keep the save in this folder", NonEmpty(&Options::dataDir),
         "--data-dir needs a folder"},
        {"--set", "KEY=INT", "store this number before the start", ReadSetInt,
         "--set needs KEY=INT with a 32-bit integer"},
        {"--set-str", "KEY=TEXT", "store this text before the start", ReadSetString,
         "--set-str needs KEY=TEXT"},
        {"--seed", "N", "the seed of the run's random numbers", ReadSeed,
         "--seed needs a whole number"},
        {"--fps", "N", "frames a second a window allows, 0 for no cap", ReadFps,
         "--fps needs a whole number of frames a second, 0 for no cap"},
        {"--screenshot", "FILE.png", "save the last frame as a PNG", NonEmpty(&Options::screenshot),
         "--screenshot needs a file name"},
        {"--render", "", "draw offscreen in a headless run", Switch(&Options::render), ""},
        {"--ads", "FILE", "how the simulated ad network answers", NonEmpty(&Options::adsFile),
         "--ads needs a file name"},
        {"--level-file", "FILE.json",
         "play this layout at every level (the level number still "
         "decides the bots)",
         NonEmpty(&Options::levelFile), "--level-file needs a file name"},
        {"--record", "FILE", "write the run's input as a script that replays it",
         NonEmpty(&Options::recordFile), "--record needs a file name"},
        {"--autopilot", "careful|casual|slow", "let the autopilot play the player's racer",
         ReadAutopilot, "--autopilot needs a style: careful, casual or slow"},
        {"--content-sheet", "FILE.png", "draw every skin on every chair into a PNG and quit",
         NonEmpty(&Options::contentSheet), "--content-sheet needs a file name"},
        {"--app-icons", "FOLDER", "draw the browser build's home-screen icons into FOLDER and quit",
         NonEmpty(&Options::appIcons), "--app-icons needs a folder"},
        {"--profile", "", "time each phase of the frame and print the table at the end",
         Switch(&Options::profile), ""},
        {"--version", "", "show the version", Switch(&Options::version), ""},
        {"--help", "", "show this text", Switch(&Options::help), "", "-h"},
    };
    return flags;
}

std::string Usage() {
    std::string text = FlagUsage("swivel", CommandLineFlags()) + "\n" +
                       AlsoUsage(AnalyticsReportUsage()) + AlsoUsage(tools::SimUsage()) +
                       AlsoUsage(levels::LevelsUsage()) + "\n" + FlagHelp(CommandLineFlags());
    // Takes one character off the end of FlagHelp's text. The newlines joined in above mean the
    // string is never empty here, which pop_back requires.
    text.pop_back();
    return text;
}

std::string VersionLine() {
    // The first literal is made a std::string because two plain literals cannot be joined with +.
    return std::string("swivel ") + SWIVEL_VERSION;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    // A failure carries no options, so a caller cannot go on with a half-filled set.
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    if (std::optional<std::string> mistake = ReadFlags(CommandLineFlags(), args, options))
        return fail(*mistake);
    if (options.autopilot && options.scriptFile)
        return fail("--autopilot plays instead of a script: give one or the other");
    if (options.render && !options.headless)
        return fail("--render goes with --headless");
    // Only the headless case needs this: --screenshot alone passes because a window draws anyway,
    // and --headless --render --screenshot passes too. With --headless but no --render there would
    // be no frame to save.
    if (options.screenshot && options.headless && !options.render) {
        return fail("--screenshot in a headless run needs --render");
    }
    return {options, ""};
}

}  // namespace app
