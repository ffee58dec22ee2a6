#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/glyph_atlas.h"

namespace engine {

// The game's two weights at a few fixed sizes, each made on first use from the world's font set;
// text picks the smallest size at least as large as it shows on screen.
class FontLibrary {
public:
    explicit FontLibrary(FontSet& fonts) : fonts_(fonts) {}

    // The atlas for text whose lines are `pixelLineHeight` screen pixels apart. Throws
    // std::runtime_error when the font file is missing (fonts-dejavu-core not installed).
    GlyphAtlas& Atlas(bool bold, float pixelLineHeight);
    // The point size Atlas() opens for that line height.
    static int PointSizeFor(float pixelLineHeight);
    // The pages every face's glyphs (and the UI's small pictures) share.
    UiAtlas& pages() { return pages_; }
    // At the start of each frame's UI: wipes overfull pages and forgets layouts the last frame
    // did not show.
    void BeginFrame();

private:
    FontSet& fonts_;
    UiAtlas pages_;
    std::map<std::pair<bool, int>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
