#pragma once

#include <string>

namespace engine {

class DebugLog;

// What the player should know about their save: one line on stderr, and in the debug log.
void ReportStoreProblem(DebugLog* log, const std::string& message);

}  // namespace engine
