#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ui_draw_list.h"

namespace engine {

// One glyph as a shaper put it, in the font's own pixels.
struct ShapedGlyph {
    int font = 0;
    unsigned glyph = 0;
    std::size_t cluster = 0;  // the paragraph's code point it starts at
    float advance = 0.0f;     // to the pen of the next glyph
    // The pull towards the glyph after it (kerning), taken only when that glyph follows on the
    // same line.
    float kernAfter = 0.0f;
    glm::vec2 offset{0.0f};  // from the pen, y up
};

// Turns text into glyphs in some font, at one size, in that font's pixels.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    // The glyphs of the code points [begin, end) of `paragraph`, which read one way, from left to
    // right as they show. `graphemes` are where the run's grapheme clusters start, ending with
    // `end`; a cluster no font draws gives no glyph.
    virtual void Shape(std::span<const char32_t> paragraph, std::span<const std::size_t> graphemes,
                       bool rightToLeft, std::vector<ShapedGlyph>& out) const = 0;
    // Baseline to baseline.
    virtual float LineHeight() const = 0;
    // Baseline to the top of the tallest glyph cell.
    virtual float Ascent() const = 0;
};

struct PlacedGlyph {
    int font = 0;
    unsigned glyph = 0;
    int byteOffset = 0;  // of the character it draws
    glm::vec2 origin;    // its pen on the baseline, in the text's own units
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float width = 0.0f;  // of its widest line without the spaces that end it, in the text's units
    float scale = 1.0f;  // the text's units per font pixel
    bool hasCaret = false;
    Rect caret;
};

// Lays UTF-8 text out in `rect` with lines `fontSize` apart: explicit line breaks, word wrap at
// spaces when `wrap` is set (a word longer than the width breaks between characters, never inside
// a grapheme cluster or a shaped syllable), and the block aligned horizontally per line and
// vertically as a whole. Right-to-left runs (Hebrew, Arabic) show from the right. A line wider
// than the rect starts at the edge it reads from and spills out of the other; the renderer clips
// it. `caretByte`, when 0 or more, places a caret before the character starting at or after that
// byte (or at the end), and slides the caret's line so that the caret stays inside the rect.
// `glyphs` go line by line, each line from left to right.
TextBlock LayoutText(std::string_view utf8, const TextShaper& shaper, float fontSize,
                     const Rect& rect, TextAlign align, bool wrap, int caretByte = -1);

}  // namespace engine
