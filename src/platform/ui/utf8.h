#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 helpers for text entry: limits and carets count characters (code points), never bytes.
namespace engine::utf8 {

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
