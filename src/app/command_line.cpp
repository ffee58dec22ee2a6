#include "app/command_line.h"

#include <charconv>

#include "app/run_limits.h"
#include "tools/play_style.h"

namespace app {

namespace {
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool SplitAssignment(const std::string& text, std::string& key, std::string& value) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}
}  // namespace

std::string Usage() {
    return "usage: swivel [--headless] [--demo] [--scene NAME] [--seconds N] [--script FILE]\n"
           "              [--trace FILE] [--data-dir DIR] [--set KEY=INT] [--set-str KEY=TEXT]\n"
           "              [--seed N] [--dev] [--fps N] [--screenshot FILE.png] [--render]\n"
           "              [--ads FILE] [--record FILE] [--autopilot careful|casual|slow]\n"
           "       swivel --content-sheet FILE.png\n"
           "       swivel analytics [--data-dir DIR]\n"
           "       swivel sim [--levels A..B] [--runs N] [--style S] [--seed S] [--csv FILE]\n"
           "                  [--chart FILE.png] [--jobs J]";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--demo") {
            options.demo = true;
        } else if (flag == "--dev") {
            options.developmentRun = true;
        } else if (flag == "--scene") {
            if (!value(text) || text.empty())
                return fail("--scene needs a scene name");
            options.scene = text;
        } else if (flag == "--seconds") {
            double seconds = 0;
            // The comparisons are false for nan, so it fails them too.
            if (!value(text) || !ParseNumber(text, seconds) ||
                !(seconds >= 0 && seconds <= kMaxRunSeconds)) {
                return fail("--seconds needs a number of seconds from 0 to " +
                            std::to_string(static_cast<long long>(kMaxRunSeconds)));
            }
            options.seconds = seconds;
        } else if (flag == "--trace") {
            if (!value(text) || text.empty())
                return fail("--trace needs a file name");
            options.traceFile = text;
        } else if (flag == "--script") {
            if (!value(text) || text.empty())
                return fail("--script needs a file name");
            options.scriptFile = text;
        } else if (flag == "--data-dir") {
            if (!value(text) || text.empty())
                return fail("--data-dir needs a folder");
            options.dataDir = text;
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text) || !ParseNumber(text, seed))
                return fail("--seed needs a whole number");
            options.seed = seed;
        } else if (flag == "--set") {
            std::string key, number;
            int parsed = 0;
            if (!value(text) || !SplitAssignment(text, key, number) ||
                !ParseNumber(number, parsed)) {
                return fail("--set needs KEY=INT with a 32-bit integer");
            }
            options.setInts.emplace_back(key, parsed);
        } else if (flag == "--set-str") {
            std::string key, textValue;
            if (!value(text) || !SplitAssignment(text, key, textValue))
                return fail("--set-str needs KEY=TEXT");
            options.setStrings.emplace_back(key, textValue);
        } else if (flag == "--fps") {
            if (!value(text) || !ParseNumber(text, options.fps) || options.fps < 0) {
                return fail("--fps needs a whole number of frames a second, 0 for no cap");
            }
        } else if (flag == "--screenshot") {
            if (!value(text) || text.empty())
                return fail("--screenshot needs a file name");
            options.screenshot = text;
        } else if (flag == "--render") {
            options.render = true;
        } else if (flag == "--ads") {
            if (!value(text) || text.empty())
                return fail("--ads needs a file name");
            options.adsFile = text;
        } else if (flag == "--record") {
            if (!value(text) || text.empty())
                return fail("--record needs a file name");
            options.recordFile = text;
        } else if (flag == "--autopilot") {
            if (!value(text) || !tools::StyleNamed(text))
                return fail("--autopilot needs a style: careful, casual or slow");
            options.autopilot = text;
        } else if (flag == "--content-sheet") {
            if (!value(text) || text.empty())
                return fail("--content-sheet needs a file name");
            options.contentSheet = text;
        } else {
            return fail("unknown option " + flag);
        }
    }
    if (options.autopilot && options.scriptFile)
        return fail("--autopilot plays instead of a script: give one or the other");
    if (options.render && !options.headless)
        return fail("--render goes with --headless");
    if (options.screenshot && options.headless && !options.render) {
        return fail("--screenshot in a headless run needs --render");
    }
    return {options, ""};
}

}  // namespace app
