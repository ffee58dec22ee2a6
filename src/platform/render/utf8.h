#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct DecodedChar {
    char32_t codepoint;
    int byteOffset;
    int byteLength;
};

// Code points of UTF-8 text with where each starts. A malformed byte (a stray continuation, a
// truncated or overlong sequence, a surrogate or a value past U+10FFFF) decodes as U+FFFD and
// takes one byte, so the rest of the text still shows.
std::vector<DecodedChar> DecodeUtf8(std::string_view text);

inline constexpr char32_t kReplacementChar = 0xFFFD;

}  // namespace engine
