#pragma once

#include <stdexcept>
#include <string>

#include "content/formats/level_file.h"

namespace testing_support {

// The place in the shipped set of the layout with this name: a hand-made level keeps its name
// wherever the set's build puts it.
inline int ShippedLevelNamed(const std::string& name) {
    const auto levels = content::LoadLevels(content::DefaultLevelFolder());
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].name == name)
            return static_cast<int>(i) + 1;
    }
    throw std::runtime_error("no shipped level is named " + name);
}

}  // namespace testing_support
