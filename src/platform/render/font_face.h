#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/font_set.h"
#include "platform/render/text_layout.h"

struct hb_buffer_t;

namespace engine {

// The game's text at one size in one weight, drawn from a font set and shaped with HarfBuzz:
// DejaVu's metrics, and each grapheme cluster from the first file that draws it whole, shaped
// in runs of one file and one script. Advances and kerning are whole pixels, rounded apart as
// our text has always been laid out; a cluster no file has takes no room and draws nothing.
class FontFace final : public TextShaper {
public:
    // Throws std::runtime_error naming the DejaVu file when it cannot be read.
    FontFace(FontSet& fonts, bool bold, int pixelsPerEm);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    void Shape(std::span<const char32_t> paragraph, std::span<const std::size_t> graphemes,
               bool rightToLeft, std::vector<ShapedGlyph>& out) const override;
    float LineHeight() const override { return lineHeight_; }
    float Ascent() const override { return ascent_; }
    GlyphBitmap Render(int font, unsigned glyph) const;
    bool Colour(int font) const { return fonts_.file(font).colour(); }
    FontSet& fonts() const { return fonts_; }

private:
    int Pick(std::span<const char32_t> cluster) const;
    void ShapeItem(std::span<const char32_t> paragraph, std::size_t begin, std::size_t end,
                   int font, unsigned script, bool rightToLeft,
                   std::vector<ShapedGlyph>& out) const;

    FontSet& fonts_;
    bool bold_;
    float pixelsPerEm_;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
    hb_buffer_t* buffer_;
    // The file each cluster was drawn from, until the set changes.
    mutable std::unordered_map<char32_t, int> singles_;
    mutable std::unordered_map<std::u32string, int> picks_;
    mutable std::uint64_t picksGeneration_ = 0;
};

}  // namespace engine
