/*
 * Renders glyph cells into the shared UI atlas on first use and keeps text layouts for as long as
 * frames ask for them. Each cache remembers the generation of its source, cells that of the atlas
 * and layouts that of the fonts, and empties itself when the number has moved. Layouts sit in two
 * maps, and a hit in the older one moves the entry back to the current one.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>
#include <functional>

namespace engine {

GlyphAtlas::GlyphAtlas(std::unique_ptr<FontFace> face, UiAtlas& pages)
    : face_(std::move(face)),
      pages_(pages),
      generation_(pages.generation()),
      fontsGeneration_(face_->fonts().generation()) {}

const AtlasGlyph& GlyphAtlas::Glyph(int font, unsigned glyph) {
    if (generation_ != pages_.generation()) {
        // The atlas was wiped: every cell must be drawn again.
        glyphs_.clear();
        generation_ = pages_.generation();
    }
    // Font index in the high 32 bits, glyph in the low: font 2, glyph 65 gives 0x200000041.
    const std::uint64_t key = (static_cast<std::uint64_t>(font) << 32) | glyph;
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // Entered before rendering, so a blank or oversized glyph stays cached as an invisible cell
    // and is not rendered again.
    AtlasGlyph& cell = glyphs_[key];
    GlyphBitmap bitmap = face_->Render(font, glyph);
    const std::size_t step = bitmap.colour ? 4 : 1;
    bool blank = true;
    // Looks at the last byte of each pixel: 3, 7, 11 with colour, every byte without.
    for (std::size_t i = step - 1; i < bitmap.pixels.size() && blank; i += step)
        blank = bitmap.pixels[i] == 0;
    if (blank || bitmap.width > UiAtlas::kPageSize || bitmap.height > UiAtlas::kPageSize)
        return cell;
    cell.slot = bitmap.colour ? pages_.AddColour(bitmap.width, bitmap.height, bitmap.pixels)
                              : pages_.AddCoverage(bitmap.width, bitmap.height, bitmap.pixels);
    cell.size = {bitmap.width, bitmap.height};
    cell.offset = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
    cell.visible = true;
    cell.colour = bitmap.colour;
    return cell;
}

std::size_t GlyphAtlas::KeyHash::operator()(const LayoutKey& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    for (float f : {key.fontSize, key.rect.x, key.rect.y, key.rect.width, key.rect.height})
        hash = hash * 31 + std::hash<float>()(f);
    return hash * 31 + static_cast<std::size_t>(key.align) * 4 + (key.wrap ? 2 : 0) +
           static_cast<std::size_t>(key.caretByte) * 7919;
}

const TextBlock& GlyphAtlas::Layout(const LayoutKey& key) {
    if (fontsGeneration_ != face_->fonts().generation()) {
        // A font came in: what it draws must be laid out again.
        layouts_.clear();
        lastFrame_.clear();
        fontsGeneration_ = face_->fonts().generation();
    }
    if (auto found = layouts_.find(key); found != layouts_.end())
        return found->second;
    if (auto kept = lastFrame_.find(key); kept != lastFrame_.end()) {
        // Moving the node copies neither text nor block, and references to the block stay valid.
        auto node = lastFrame_.extract(kept);
        return layouts_.insert(std::move(node)).position->second;
    }
    TextBlock block =
        LayoutText(key.text, *face_, key.fontSize, key.rect, key.align, key.wrap, key.caretByte);
    return layouts_.emplace(key, std::move(block)).first->second;
}

void GlyphAtlas::BeginFrame() {
    lastFrame_ = std::move(layouts_);
    // A moved-from map has unspecified contents, so it is emptied explicitly.
    layouts_.clear();
}

}  // namespace engine
