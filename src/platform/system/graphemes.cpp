/*
 * Splits text into grapheme clusters by asking utf8proc about each pair of neighbouring code
 * points. GraphemeByteStarts decodes UTF-8 and turns those starts into byte offsets; the count and
 * the prefix are read off its list, whose closing entry is the text's size.
 */
#include "platform/system/graphemes.h"

#include <utf8proc.h>

#include <algorithm>

#include "platform/system/utf8.h"

namespace engine::utf8 {

std::vector<std::size_t> GraphemeStarts(std::span<const char32_t> codePoints) {
    std::vector<std::size_t> starts;
    // Carries what utf8proc remembers from earlier pairs, so pairs must be asked in order: four
    // flag letters then split after the second.
    utf8proc_int32_t state = 0;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (i == 0 || utf8proc_grapheme_break_stateful(
                          static_cast<utf8proc_int32_t>(codePoints[i - 1]),
                          static_cast<utf8proc_int32_t>(codePoints[i]), &state)) {
            starts.push_back(i);
        }
    }
    starts.push_back(codePoints.size());
    return starts;
}

std::vector<std::size_t> GraphemeByteStarts(std::string_view text) {
    const std::vector<DecodedChar> chars = Decode(text);
    std::vector<char32_t> codePoints;
    codePoints.reserve(chars.size());
    for (const DecodedChar& c : chars)
        codePoints.push_back(c.codepoint);
    std::vector<std::size_t> starts = GraphemeStarts(codePoints);
    for (std::size_t& start : starts) {
        start =
            start < chars.size() ? static_cast<std::size_t>(chars[start].byteOffset) : text.size();
    }
    return starts;
}

std::size_t GraphemeCount(std::string_view text) {
    // Empty text yields the list {0}, so the count is 0.
    return GraphemeByteStarts(text).size() - 1;
}

std::string_view GraphemePrefix(std::string_view text, std::size_t count) {
    const std::vector<std::size_t> starts = GraphemeByteStarts(text);
    return text.substr(0, starts[std::min(count, starts.size() - 1)]);
}

}  // namespace engine::utf8
