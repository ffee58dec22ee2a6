/*
 * Copies text character by character, escaping what a terminal should not receive, until the input
 * ends or the limit is reached.
 */
#include "platform/system/printable.h"

#include <cstdio>

#include "platform/system/utf8.h"

namespace engine {

std::string Printable(std::string_view text, std::size_t most) {
    std::string shown;
    std::size_t at = 0;
    // The limit counts input bytes and is tested between characters, so one that starts before it
    // is kept whole.
    while (at < text.size() && at < most) {
        char32_t codePoint = 0;
        const std::size_t length = utf8::DecodeAt(text, at, codePoint);
        const bool control =
            codePoint < 0x20 || codePoint == 0x7f || (codePoint >= 0x80 && codePoint < 0xa0);
        // Only one byte is escaped and skipped, so decoding resumes at the very next byte.
        if (length == 0 || control) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[at]));
            shown += escape;
            at += 1;
            continue;
        }
        shown.append(text.substr(at, length));
        at += length;
    }
    if (at < text.size())
        shown += "...";
    return shown;
}

}  // namespace engine
