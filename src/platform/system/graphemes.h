#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Extended grapheme clusters (utf8proc): what a reader sees as one character, such as a letter
// with its accents, a Devanagari syllable's vowel sign, an emoji with its skin tone, a family
// joined by zero-width joiners or a flag's pair of letters.
namespace engine::utf8 {

// Where each cluster of `codePoints` starts, in code points, followed by their count.
std::vector<std::size_t> GraphemeStarts(std::span<const char32_t> codePoints);
// Where each cluster of valid UTF-8 `text` starts, in bytes, followed by the text's size.
std::vector<std::size_t> GraphemeByteStarts(std::string_view text);
std::size_t GraphemeCount(std::string_view text);
// The first `count` clusters of valid text, never splitting one.
std::string_view GraphemePrefix(std::string_view text, std::size_t count);

}  // namespace engine::utf8
