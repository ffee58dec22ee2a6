#include "platform/store/whole_number.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

WholeNumber SaturatedWholeNumber(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    if (number > Limits::max())
        return {Limits::max(), true};
    if (number < Limits::min())
        return {Limits::min(), true};
    return {static_cast<int>(number), false};
}

std::optional<WholeNumber> WholeNumberOf(double number) {
    using Limits = std::numeric_limits<int>;
    if (!std::isfinite(number) || number != std::trunc(number))
        return std::nullopt;
    if (number > Limits::max())
        return WholeNumber{Limits::max(), true};
    if (number < Limits::min())
        return WholeNumber{Limits::min(), true};
    return WholeNumber{static_cast<int>(number), false};
}

std::optional<WholeNumber> ReadWholeNumber(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::int64_t integer = 0;
    if (auto [ptr, ec] = std::from_chars(begin, end, integer); ec == std::errc() && ptr == end)
        return SaturatedWholeNumber(integer);
    // Longer digit strings and decimal forms: a double holds their magnitude well enough to
    // saturate, and every whole number within 32 bits exactly. (strtod, as the browser's library
    // has no from_chars for doubles; it would skip leading spaces, which are not a number.)
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    const std::string terminated(text);
    char* stop = nullptr;
    errno = 0;
    const double real = std::strtod(terminated.c_str(), &stop);
    // Out of range either way: too large to hold, or a fraction too small to hold.
    if (stop != terminated.c_str() + terminated.size() || errno == ERANGE)
        return std::nullopt;
    return WholeNumberOf(real);
}

}  // namespace engine
