#pragma once

#include <cstdint>
#include <memory>
#include <string>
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
    bool colour = false;     // a picture in its own colours (an emoji), not ink to tint
};

// The glyph cells of one face, rendered on first use into the shared UI atlas, and the layouts of
// the texts it showed in the last frames, so that a label that stays the same is not shaped again.
class GlyphAtlas {
public:
    GlyphAtlas(std::unique_ptr<FontFace> face, UiAtlas& pages);

    FontFace& face() { return *face_; }
    const AtlasGlyph& Glyph(int font, unsigned glyph);

    struct LayoutKey {
        std::string text;
        float fontSize = 0.0f;
        Rect rect;
        TextAlign align = TextAlign::UpperLeft;
        bool wrap = false;
        int caretByte = -1;
        bool operator==(const LayoutKey&) const = default;
    };
    // LayoutText for this face, kept while a frame asks for it.
    const TextBlock& Layout(const LayoutKey& key);
    // Forgets the layouts no frame asked for since the last call.
    void BeginFrame();

private:
    struct KeyHash {
        std::size_t operator()(const LayoutKey& key) const;
    };
    using Layouts = std::unordered_map<LayoutKey, TextBlock, KeyHash>;

    std::unique_ptr<FontFace> face_;
    UiAtlas& pages_;
    std::uint64_t generation_;
    std::uint64_t fontsGeneration_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    Layouts layouts_, lastFrame_;
};

}  // namespace engine
