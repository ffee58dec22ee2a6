#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/render/font_face.h"
#include "platform/render/ui_atlas.h"

namespace engine {

struct AtlasGlyph {
    UiAtlas::Slot slot;
    glm::vec2 size{0.0f};    // font pixels
    glm::vec2 offset{0.0f};  // font pixels from the pen on the baseline to the cell's top left
    bool visible = false;    // false for blank glyphs (spaces), which need no quad
};

// The glyph cells of one face, rendered on first use into the shared UI atlas.
class GlyphAtlas {
public:
    GlyphAtlas(std::unique_ptr<FontFace> face, UiAtlas& pages);

    FontFace& face() { return *face_; }
    const AtlasGlyph& Glyph(char32_t c);

private:
    std::unique_ptr<FontFace> face_;
    UiAtlas& pages_;
    std::uint64_t generation_;
    std::unordered_map<char32_t, AtlasGlyph> glyphs_;
};

}  // namespace engine
