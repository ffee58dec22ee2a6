/*
 * Decodes UTF-8 in one pass: the lead byte sets the length, the following bytes add six bits each,
 * and the result is range-checked before it is accepted.
 */
#include "platform/render/utf8.h"

namespace engine {

namespace {
// Length of the sequence a lead byte announces, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}
}  // namespace

std::vector<DecodedChar> DecodeUtf8(std::string_view text) {
    std::vector<DecodedChar> out;
    out.reserve(text.size());
    const int size = static_cast<int>(text.size());
    int i = 0;
    while (i < size) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        char32_t cp = kReplacementChar;
        bool valid = length > 0 && i + length <= size;
        if (valid && length == 1) {
            cp = lead;
        } else if (valid) {
            // The mask keeps the lead's payload bits: for C3 A9, C3 & 1F is 3, and (3 << 6) | 29
            // gives E9.
            cp = lead & (0x7F >> length);
            for (int k = 1; k < length && valid; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                valid = (next & 0xC0) == 0x80;
                cp = (cp << 6) | (next & 0x3F);
            }
            static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
            // The minimum for each length rejects overlong forms, such as E0 80 80 for 0.
            valid = valid && cp >= smallest[length] && cp <= 0x10FFFF &&
                    !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!valid) {
            // Moving on by one byte keeps what follows: E2 82 41 gives two replacements, then 'A'.
            out.push_back({kReplacementChar, i, 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, length});
        i += length;
    }
    return out;
}

}  // namespace engine
