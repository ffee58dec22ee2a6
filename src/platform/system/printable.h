#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text made safe to print on a terminal: control characters and broken UTF-8 become
// \xNN escapes, and anything past `most` bytes of the original is cut off with "...".
std::string Printable(std::string_view text, std::size_t most = 60);

}  // namespace engine
