#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `swivel analytics [--data-dir DIR]`: prints the stored analytics events, newest last, then how
// many there are of each name. `args` are the words after "analytics". Returns the exit code:
// 0 (also when nothing is stored yet), 1 for a store that cannot be read, 2 for a bad option.
int RunAnalyticsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string AnalyticsReportUsage();

}  // namespace app
