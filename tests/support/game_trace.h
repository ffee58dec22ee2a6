#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/trace.h"

namespace testing_support {

// The game's side of a trace event: the wall clock ("rt") differs from one run to the next,
// however exactly the game repeats itself.
inline engine::Json GameSide(engine::Json event) {
    event.erase("rt");
    return event;
}

inline std::vector<engine::Json> GameSide(const std::vector<engine::Json>& events) {
    std::vector<engine::Json> lines;
    lines.reserve(events.size());
    for (const auto& e : events)
        lines.push_back(GameSide(e));
    return lines;
}

inline std::vector<engine::Json> ReadGameTrace(const std::filesystem::path& file) {
    std::vector<engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(GameSide(engine::Json::parse(line)));
    return lines;
}

}  // namespace testing_support
