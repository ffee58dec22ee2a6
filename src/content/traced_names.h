#pragma once

#include <string>
#include <vector>

namespace content {

// The screens and labels whose showing, hiding and text an outside test follows in the trace.
const std::vector<std::string>& TracedNames();

}  // namespace content
