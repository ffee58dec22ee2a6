#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace levels {

// The words after `swivel levels VERB`: files, and options that each take the word after them.
struct LevelsArgs {
    std::vector<std::string> files;
    std::map<std::string, std::string> options;
    std::string error;  // set when the words do not parse

    // Reads `--name VALUE` pairs among the files; every option must be one of `known`.
    static LevelsArgs Parse(const std::vector<std::string>& words,
                            const std::vector<std::string>& known);

    // A whole number within [min, max] for the option, `fallback` when it is not given;
    // nothing (and `error` set) when it is given and is no such number.
    std::optional<int> Number(const std::string& option, int fallback, int min, int max);
    std::optional<std::string> Text(const std::string& option) const;
};

}  // namespace levels
