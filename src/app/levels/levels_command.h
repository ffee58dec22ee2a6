#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace levels {

// `swivel levels generate|check|build|sheet ...`: the words after `levels`. Gives the exit
// status: 0 done (for check: every file meets the contract), 1 a file failed or could not be
// written, 2 a bad command line.
int RunLevels(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              bool terminal);
std::string LevelsUsage();

}  // namespace levels
