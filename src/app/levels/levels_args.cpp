/*
 * Splits a command's words into files and options, and turns an option's text into a checked
 * number when asked. Failures go into the error field instead of being thrown: Parse stops at the
 * first bad word, and a Number that fails later writes its message over any already there.
 */
#include "app/levels/levels_args.h"

#include <algorithm>

#include "app/frames/parse_number.h"

namespace levels {

LevelsArgs LevelsArgs::Parse(const std::vector<std::string>& words,
                             const std::vector<std::string>& known) {
    LevelsArgs args;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            args.files.push_back(word);
            continue;
        }
        if (std::find(known.begin(), known.end(), word) == known.end()) {
            args.error = "unknown option " + word;
            return args;
        }
        if (i + 1 >= words.size()) {
            args.error = word + " needs a value";
            return args;
        }
        // Steps over the value as well, so it is not read as a file, even if it begins with
        // dashes. An option given twice keeps its last value.
        args.options[word] = words[++i];
    }
    return args;
}

std::optional<int> LevelsArgs::Number(const std::string& option, int fallback, int min, int max) {
    auto found = options.find(option);
    if (found == options.end())
        return fallback;
    int value = 0;
    if (!app::ParseNumber(found->second, value) || value < min || value > max) {
        error = option + " needs a whole number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> LevelsArgs::Text(const std::string& option) const {
    auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

}  // namespace levels
