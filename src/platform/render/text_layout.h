#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ui_draw_list.h"

namespace engine {

// Sizes of a font's glyphs in the font's own pixels.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t c) const = 0;
    virtual float Kerning(char32_t left, char32_t right) const = 0;
    // Baseline to baseline.
    virtual float LineHeight() const = 0;
    // Baseline to the top of the tallest glyph cell.
    virtual float Ascent() const = 0;
};

struct PlacedGlyph {
    char32_t codepoint;  // as drawn: an Arabic letter in its joining form
    int byteOffset;      // of the character it draws
    glm::vec2 origin;    // left end of the glyph's baseline, in the text's own units
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    float scale = 1.0f;  // the text's units per font pixel
    bool hasCaret = false;
    Rect caret;
};

// Lays UTF-8 text out in `rect` with lines `fontSize` apart: explicit line breaks, word wrap at
// spaces when `wrap` is set (a word longer than the width breaks between characters), and the
// block aligned horizontally per line and vertically as a whole. Right-to-left runs (Hebrew,
// Arabic) show from the right, Arabic letters joined. A line wider than the rect starts at the
// edge it reads from and spills out of the other; the renderer clips it. `caretByte`, when 0 or
// more, places a caret before the character starting at or after that byte (or at the end), and
// slides the caret's line so that the caret stays inside the rect. `glyphs` go line by line, each
// line from left to right.
TextBlock LayoutText(std::string_view utf8, const GlyphMetrics& metrics, float fontSize,
                     const Rect& rect, TextAlign align, bool wrap, int caretByte = -1);

}  // namespace engine
