#include "app/tools/sim_options.h"

#include "app/frames/parse_number.h"

namespace tools {

namespace {
using app::ParseNumber;

// "A..B" or a single level "A".
bool ParseLevels(const std::string& text, int& first, int& last) {
    size_t dots = text.find("..");
    if (dots == std::string::npos)
        return ParseNumber(text, first) && ParseNumber(text, last);
    return ParseNumber(text.substr(0, dots), first) && ParseNumber(text.substr(dots + 2), last);
}

// "careful", "casual,slow" or "all".
bool ParseStyles(const std::string& text, std::vector<PlayStyle>& out) {
    out.clear();
    if (text == "all") {
        for (const std::string& name : StyleNames())
            out.push_back(*StyleNamed(name));
        return true;
    }
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        std::string name = text.substr(from, comma == std::string::npos ? comma : comma - from);
        std::optional<PlayStyle> style = StyleNamed(name);
        if (!style)
            return false;
        out.push_back(*style);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return !out.empty();
}
}  // namespace

std::string SimUsage() {
    return "usage: swivel sim [--levels A..B] [--runs N] [--style careful|casual|slow|all]\n"
           "                  [--seed S] [--csv FILE] [--chart FILE.png] [--jobs J]\n"
           "                  [--level-file FILE.json]";
}

SimParse ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    options.styles = {*StyleNamed("casual")};
    auto fail = [](std::string message) { return SimParse{std::nullopt, std::move(message)}; };
    // Every option takes the word after it.
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& flag = args[i];
        std::string text;
        const bool hasValue = i + 1 < args.size();
        if (hasValue)
            text = args[i + 1];
        if (flag == "--help" || flag == "-h")
            return {std::nullopt, "", true};
        if (flag == "--levels") {
            if (!hasValue || !ParseLevels(text, options.firstLevel, options.lastLevel) ||
                options.firstLevel < 1 || options.lastLevel < options.firstLevel) {
                return fail("--levels needs A..B with 1 <= A <= B, or one level");
            }
        } else if (flag == "--runs") {
            if (!hasValue || !ParseNumber(text, options.runs) || options.runs < 1)
                return fail("--runs needs a whole number of runs, 1 or more");
        } else if (flag == "--style") {
            if (!hasValue || !ParseStyles(text, options.styles))
                return fail(
                    "--style needs careful, casual, slow, a list of them with commas, "
                    "or all");
        } else if (flag == "--seed") {
            if (!hasValue || !ParseNumber(text, options.seed))
                return fail("--seed needs a whole number");
        } else if (flag == "--csv") {
            if (!hasValue || text.empty())
                return fail("--csv needs a file name");
            options.csvFile = text;
        } else if (flag == "--chart") {
            if (!hasValue || text.empty())
                return fail("--chart needs a file name");
            options.chartFile = text;
        } else if (flag == "--level-file") {
            if (!hasValue || text.empty())
                return fail("--level-file needs a file name");
            options.levelFile = text;
        } else if (flag == "--jobs") {
            if (!hasValue || !ParseNumber(text, options.jobs) || options.jobs < 1)
                return fail("--jobs needs a whole number of workers, 1 or more");
        } else {
            return fail("unknown option " + flag);
        }
    }
    return {options, ""};
}

}  // namespace tools
