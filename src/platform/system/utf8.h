#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 for text entry and text drawing: characters (code points), never bytes.
namespace engine::utf8 {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct DecodedChar {
    char32_t codepoint;
    int byteOffset;
    int byteLength;
};

// The well-formed sequence starting at `at`: its length in bytes and its code point; a length of
// 0 when the sequence is broken (a bad lead byte, a missing continuation, an overlong form, a
// surrogate or a value past U+10FFFF).
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& codePoint);

// Every code point with where it starts. A malformed byte decodes as U+FFFD and takes one byte,
// so the rest of the text still shows.
std::vector<DecodedChar> Decode(std::string_view text);

// The number of characters in valid UTF-8 text.
std::size_t Length(std::string_view text);
// The byte offset of character `index` (the text's size when index is at or past the end).
std::size_t ByteOffset(std::string_view text, std::size_t index);
// The first `count` characters of valid text, never splitting one.
std::string_view Prefix(std::string_view text, std::size_t count);
// What typed or pasted text may put into a single-line field: valid characters only, without
// control characters (line breaks, tabs) or broken byte sequences.
std::string CleanTyped(std::string_view typed);

}  // namespace engine::utf8
