#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

// `swivel sim ...`: plays levels headless with the autopilot and reports how they went. Returns
// the exit code: 2 for bad options, 1 when something failed or a race did not end.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools
