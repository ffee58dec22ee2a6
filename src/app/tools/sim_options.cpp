/*
 * Turns the arguments of `swivel sim` into a SimOptions, or into the message that says what was
 * wrong. One table drives it all: each row pairs a flag and its help with a reader that checks the
 * text and stores the value, and parsing, usage and help all walk that same table. A reader
 * reports bad text by returning false and may already have changed the options by then, which does
 * no harm because ParseSimOptions hands out either a complete set or none.
 */
#include "app/tools/sim_options.h"

#include "app/frames/parse_number.h"

namespace tools {

namespace {
using app::ParseNumber;

// "A..B" or a single level "A", with 1 <= A <= B.
bool ReadLevels(const std::string& text, SimOptions& o) {
    // "3..8" splits at index 1 into "3" and "8". A lone "7" has no dots and is read into both
    // ends, so it plays level 7 only.
    const size_t dots = text.find("..");
    const bool read = dots == std::string::npos
                          ? ParseNumber(text, o.firstLevel) && ParseNumber(text, o.lastLevel)
                          : ParseNumber(text.substr(0, dots), o.firstLevel) &&
                                ParseNumber(text.substr(dots + 2), o.lastLevel);
    // The range is checked only after both ends are stored, so "8..3" and "0..4" parse as numbers
    // and are refused here.
    return read && o.firstLevel >= 1 && o.lastLevel >= o.firstLevel;
}

// "careful", "casual,slow" or "all".
bool ReadStyles(const std::string& text, SimOptions& o) {
    // Drops the default style first, so that `--style slow` plays slow alone and not casual as
    // well.
    o.styles.clear();
    if (text == "all") {
        for (const std::string& name : StyleNames())
            o.styles.push_back(*StyleNamed(name));
        return true;
    }
    size_t from = 0;
    // `<=` lets the loop run once more when a comma ends the text, so the empty name after it is
    // looked up like any other and not silently dropped.
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        std::string name = text.substr(from, comma == std::string::npos ? comma : comma - from);
        std::optional<PlayStyle> style = StyleNamed(name);
        if (!style)
            return false;
        o.styles.push_back(*style);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return !o.styles.empty();
}

// A whole number of at least 1.
SimOption::Reader Count(int SimOptions::*field) {
    // The member pointer is captured by value, since the reader lives on in the table long after
    // this call has returned.
    return [field](const std::string& text, SimOptions& o) {
        return ParseNumber(text, o.*field) && o.*field >= 1;
    };
}

// Refuses only an empty name. Whether the file exists or can be opened is not looked at here.
SimOption::Reader File(std::optional<std::filesystem::path> SimOptions::*field) {
    return [field](const std::string& text, SimOptions& o) {
        if (text.empty())
            return false;
        o.*field = text;
        return true;
    };
}
}  // namespace

// Built on the first call and kept for the life of the program, so callers may hold on to the
// reference. A new option needs only a row here and a field in SimOptions.
const std::vector<SimOption>& SimOptionTable() {
    static const std::vector<SimOption> options{
        {"--levels", "A..B", "the levels to play, or one level (default 1..12)", ReadLevels,
         "--levels needs A..B with 1 <= A <= B, or one level"},
        {"--runs", "N", "races a level for each style (default 20)", Count(&SimOptions::runs),
         "--runs needs a whole number of runs, 1 or more"},
        {"--style", "careful|casual|slow|all", "how the autopilot plays, or a list with commas",
         ReadStyles, "--style needs careful, casual, slow, a list of them with commas, or all"},
        {"--seed", "S", "where the races' seeds start (default 1)",
         [](const std::string& text, SimOptions& o) { return ParseNumber(text, o.seed); },
         "--seed needs a whole number"},
        {"--csv", "FILE", "write the table as CSV too", File(&SimOptions::csvFile),
         "--csv needs a file name"},
        {"--chart", "FILE.png", "draw the win rate per level as a PNG chart",
         File(&SimOptions::chartFile), "--chart needs a file name"},
        {"--level-file", "FILE.json", "play this layout at every level in place of its own",
         File(&SimOptions::levelFile), "--level-file needs a file name"},
        {"--jobs", "J", "worker processes (default: one a core)", Count(&SimOptions::jobs),
         "--jobs needs a whole number of workers, 1 or more"},
        {"--help", "", "show this text",
         [](const std::string&, SimOptions& o) {
             o.help = true;
             return true;
         },
         "", "-h"},
    };
    return options;
}

std::string SimUsage() {
    return app::FlagUsage("swivel sim", SimOptionTable(), 86);
}

std::string SimHelp() {
    std::string text = SimUsage() + "\n\n" + app::FlagHelp(SimOptionTable());
    // Drops the last character of the flag help. The two newlines joined in above mean the text is
    // never empty, which pop_back requires.
    text.pop_back();
    return text;
}

SimParse ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    // The default is set here, before the flags are read, so that a `--style` can replace it. The
    // name must be one StyleNamed knows, as the result is dereferenced unchecked.
    options.styles = {*StyleNamed("casual")};
    if (std::optional<std::string> mistake = app::ReadFlags(SimOptionTable(), args, options))
        return {std::nullopt, *mistake};
    return {options, ""};
}

}  // namespace tools
