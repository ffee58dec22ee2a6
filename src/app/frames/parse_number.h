#pragma once

#include <charconv>
#include <string>

namespace app {

// The whole text as one number of this type: no sign where the type has none, nothing after it.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace app
