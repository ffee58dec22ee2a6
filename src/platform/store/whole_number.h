#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A stored number brought to the 32-bit range the game keeps: exact when it fits, otherwise
// the nearest limit, with `saturated` saying so.
struct WholeNumber {
    int value = 0;
    bool saturated = false;
};

WholeNumber SaturatedWholeNumber(std::int64_t number);
// Nothing for a fraction or a non-finite number.
std::optional<WholeNumber> WholeNumberOf(double number);
// Decimal text of a whole number ("150", "-3", "150.0", "1.5e2"); nothing for other text.
std::optional<WholeNumber> ReadWholeNumber(std::string_view text);

}  // namespace engine
