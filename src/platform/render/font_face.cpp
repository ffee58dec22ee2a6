#include "platform/render/font_face.h"

#include <cmath>

namespace engine {

namespace {
// Halves round up, as the rasteriser our layout was first tuned with did.
float WholePixels(float pixels) {
    return std::floor(pixels + 0.5f);
}
}  // namespace

FontFace::FontFace(FontSet& fonts, bool bold, int pixelsPerEm)
    : fonts_(fonts), bold_(bold), pixelsPerEm_(static_cast<float>(pixelsPerEm)) {
    const FontFile& primary = fonts.Primary(bold);
    const float scale = primary.Scale(pixelsPerEm_);
    // Whole pixels, rounded up, as the line spacing has always been.
    ascent_ = std::ceil(static_cast<float>(primary.ascender()) * scale);
    lineHeight_ = std::ceil(static_cast<float>(primary.ascender() - primary.descender()) * scale);
}

const FontFace::Glyph& FontFace::Find(char32_t c) const {
    if (auto found = glyphs_.find(c); found != glyphs_.end())
        return found->second;
    Glyph glyph;
    glyph.source = fonts_.Find(c, bold_);
    if (glyph.source.file) {
        glyph.scale = glyph.source.file->Scale(pixelsPerEm_);
        glyph.advance = WholePixels(
            static_cast<float>(glyph.source.file->Advance(glyph.source.glyph)) * glyph.scale);
    }
    return glyphs_[c] = glyph;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    // Looking a pair up in the font's tables costs more than all the rest of laying it out.
    const std::uint64_t pair = (static_cast<std::uint64_t>(left) << 32) | right;
    if (auto found = kerning_.find(pair); found != kerning_.end())
        return found->second;
    const Glyph& a = Find(left);
    const Glyph& b = Find(right);
    float kerning = 0.0f;
    if (a.source.file && a.source.file == b.source.file) {
        kerning = WholePixels(
            static_cast<float>(a.source.file->Kerning(a.source.glyph, b.source.glyph)) * a.scale);
    }
    return kerning_[pair] = kerning;
}

GlyphBitmap FontFace::Render(char32_t c) const {
    const Glyph& glyph = Find(c);
    if (!glyph.source.file)
        return {};
    return glyph.source.file->Render(glyph.source.glyph, glyph.scale);
}

}  // namespace engine
