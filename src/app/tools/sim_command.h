#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// `swivel sim ...`: plays levels headless with the autopilot and reports how they went, saying
// how far it has got on `err` (in place when `terminal`). Returns the exit code: 2 for bad
// options, 1 when something failed or a race did not end.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           bool terminal = false);

}  // namespace tools
