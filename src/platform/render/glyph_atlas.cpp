/*
 * Renders a font's characters on first request and remembers where each landed in the shared
 * atlas. A change in the atlas's generation discards all remembered cells, which also ends the
 * life of references returned earlier.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::GlyphAtlas(std::unique_ptr<FontFace> face, UiAtlas& pages)
    : face_(std::move(face)), pages_(pages), generation_(pages.generation()) {}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t c) {
    if (generation_ != pages_.generation()) {
        // The atlas was wiped: every cell must be drawn again.
        glyphs_.clear();
        generation_ = pages_.generation();
    }
    if (auto found = glyphs_.find(c); found != glyphs_.end())
        return found->second;
    // Stored before rendering, so blank and oversized glyphs are remembered as invisible and not
    // rendered again. An empty bitmap counts as blank too.
    AtlasGlyph& glyph = glyphs_[c];
    GlyphBitmap bitmap = face_->Render(c);
    const bool blank = std::all_of(bitmap.alpha.begin(), bitmap.alpha.end(),
                                   [](std::uint8_t a) { return a == 0; });
    if (blank || bitmap.width > UiAtlas::kPageSize || bitmap.height > UiAtlas::kPageSize) {
        return glyph;
    }
    glyph.slot = pages_.AddCoverage(bitmap.width, bitmap.height, bitmap.alpha);
    glyph.size = {bitmap.width, bitmap.height};
    glyph.offset = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
    glyph.visible = true;
    return glyph;
}

}  // namespace engine
