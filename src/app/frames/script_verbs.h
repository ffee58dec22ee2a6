#pragma once

#include <vector>

#include "app/frames/script.h"

namespace app {

// The two halves of the script table, which ScriptVerbs() joins: what a script does, and the
// lines a recording is made of (its start, then each frame's input).
std::vector<ScriptVerb> ActionVerbs();
std::vector<ScriptVerb> RecordingVerbs();

}  // namespace app
