/*
 * Maps a weight and an on-screen line height to a glyph atlas, made on first request and kept, all
 * drawing into shared pages.
 */
#include "platform/render/font_library.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
constexpr int kPointSizes[] = {12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
// DejaVu Sans puts its lines about 1.17 em apart.
constexpr float kLineHeightPerPoint = 1.17f;
}  // namespace

int FontLibrary::PointSizeFor(float pixelLineHeight) {
    const float points = pixelLineHeight / kLineHeightPerPoint;
    for (int size : kPointSizes) {
        // A line height of 20 is about 17.1 points, so size 20 is returned.
        if (static_cast<float>(size) >= points)
            return size;
    }
    return *std::prev(std::end(kPointSizes));
}

void FontLibrary::BeginFrame() {
    pages_.BeginFrame();
    for (auto& [key, atlas] : atlases_)
        atlas->BeginFrame();
}

GlyphAtlas& FontLibrary::Atlas(bool bold, float pixelLineHeight) {
    const auto key = std::make_pair(bold, PointSizeFor(pixelLineHeight));
    auto& slot = atlases_[key];
    if (!slot) {
        try {
            slot = std::make_unique<GlyphAtlas>(
                std::make_unique<FontFace>(fonts_, bold, key.second), pages_);
        } catch (...) {
            // operator[] has already inserted a null entry, which BeginFrame would dereference, so
            // a failed build removes it.
            atlases_.erase(key);
            throw;
        }
    }
    return *slot;
}

}  // namespace engine
