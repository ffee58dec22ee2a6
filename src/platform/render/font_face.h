#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/font_set.h"
#include "platform/render/text_layout.h"

namespace engine {

// The game's text at one size in one weight, drawn from a font set: DejaVu's metrics, and each
// character from the first file that has it. Advances and kerning are whole pixels, rounded as
// our text has always been laid out; a character no file has takes no room and draws nothing.
class FontFace final : public GlyphMetrics {
public:
    // Throws std::runtime_error naming the DejaVu file when it cannot be read.
    FontFace(FontSet& fonts, bool bold, int pixelsPerEm);

    float Advance(char32_t c) const override { return Find(c).advance; }
    float Kerning(char32_t left, char32_t right) const override;
    float LineHeight() const override { return lineHeight_; }
    float Ascent() const override { return ascent_; }
    GlyphBitmap Render(char32_t c) const;

private:
    struct Glyph {
        FontSet::Source source;
        float scale = 0.0f;
        float advance = 0.0f;
    };
    const Glyph& Find(char32_t c) const;

    FontSet& fonts_;
    bool bold_;
    float pixelsPerEm_;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine
