/*
 * Turns UTF-8 bytes into code points and measures text in characters. Decode and CleanTyped walk
 * the text with DecodeAt, which validates one whole sequence, and step a single byte when it
 * reports 0. Length, ByteOffset and Prefix only count the bytes that are not continuations, so
 * they rely on valid text.
 */
#include "platform/system/utf8.h"

namespace engine::utf8 {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}
}  // namespace

// `at` must be inside the text. On a return of 0, codePoint may hold a partly built value, so
// callers check the length first.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The smallest code point that needs this many bytes. A lower result is an overlong form: C0
    // 80 decodes to 0, below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte))
            return 0;
        // Each continuation adds six low bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF)
        return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
        return 0;
    return length;
}

std::vector<DecodedChar> Decode(std::string_view text) {
    std::vector<DecodedChar> out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t codePoint = 0;
        std::size_t length = DecodeAt(text, at, codePoint);
        if (length == 0) {
            out.push_back({kReplacementChar, static_cast<int>(at), 1});
            ++at;
            continue;
        }
        out.push_back({codePoint, static_cast<int>(at), static_cast<int>(length)});
        at += length;
    }
    return out;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        if (!IsContinuation(byte))
            ++count;
    }
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsContinuation(static_cast<unsigned char>(text[at])))
            continue;
        // Tested at lead bytes only: in the bytes C3 A9 61, index 1 skips A9 and returns offset 2.
        if (seen == index)
            return at;
        ++seen;
    }
    return text.size();
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    return text.substr(0, ByteOffset(text, count));
}

std::string CleanTyped(std::string_view typed) {
    std::string clean;
    clean.reserve(typed.size());
    std::size_t at = 0;
    while (at < typed.size()) {
        char32_t codePoint = 0;
        std::size_t length = DecodeAt(typed, at, codePoint);
        if (length == 0) {
            ++at;  // skip the broken byte and resynchronise on the next one
            continue;
        }
        if (!IsControl(codePoint))
            clean.append(typed.substr(at, length));
        at += length;
    }
    return clean;
}

}  // namespace engine::utf8
