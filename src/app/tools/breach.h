#pragma once

#include <string>

namespace tools {

// A rule a level or a set of levels breaks, and how.
struct Breach {
    std::string rule;    // its short name: "careful wins"
    std::string detail;  // the figures: "72% of 100 races, at least 80% needed"
};

}  // namespace tools
