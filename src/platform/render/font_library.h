#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/glyph_atlas.h"

namespace engine {

// The game's two faces, DejaVu Sans and DejaVu Sans Bold, opened on first use at a few fixed sizes;
// text picks the smallest size at least as large as it shows on screen.
class FontLibrary {
public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The atlas for text whose lines are `pixelLineHeight` screen pixels apart. Throws
    // std::runtime_error when the font file is missing (fonts-dejavu-core not installed).
    GlyphAtlas& Atlas(bool bold, float pixelLineHeight);
    // The point size Atlas() opens for that line height.
    static int PointSizeFor(float pixelLineHeight);
    // The pages every face's glyphs (and the UI's small pictures) share.
    UiAtlas& pages() { return pages_; }

private:
    UiAtlas pages_;
    std::map<std::pair<bool, int>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
