// Compiled here, privately, so that every target (the browser's too) draws text from the same
// rasteriser without a library of its own.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "platform/render/font_file.h"

#include <fstream>
#include <stdexcept>

namespace engine {

FontFile::FontFile(std::string path) : path_(std::move(path)) {
    // Opened at the end so that tellg() gives the file's size; the seek then goes back to the
    // start for the read.
    std::ifstream in(path_, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("cannot open the font " + path_);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // stbtt_InitFont leaves info_ pointing into this buffer, so bytes_ must not be resized or
    // released afterwards. A size of -1 from a failed tellg() leaves it empty, and the next check
    // throws.
    bytes_.resize(size > 0 ? static_cast<size_t>(size) : 0);
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes_.data()), size))
        throw std::runtime_error("cannot read the font " + path_);
    // The table directory alone takes twelve bytes: anything shorter cannot even be looked at.
    const bool font = bytes_.size() >= 12 && stbtt_GetFontOffsetForIndex(bytes_.data(), 0) == 0 &&
                      stbtt_InitFont(&info_, bytes_.data(), 0);
    if (!font)
        throw std::runtime_error("the font " + path_ + " is not a TrueType file");
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info_, &ascender_, &descender_, &lineGap);
}

int FontFile::GlyphIndex(char32_t c) const {
    return stbtt_FindGlyphIndex(&info_, static_cast<int>(c));
}

float FontFile::Scale(float pixelsPerEm) const {
    // For a font with 2048 units to the em, 32 pixels per em gives 32 / 2048 = 1/64 pixel per
    // unit.
    return stbtt_ScaleForMappingEmToPixels(&info_, pixelsPerEm);
}

int FontFile::Advance(int glyph) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &leftBearing);
    return advance;
}

int FontFile::Kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(&info_, left, right);
}

GlyphBitmap FontFile::Render(int glyph, float scale) const {
    GlyphBitmap bitmap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // A glyph without ink, such as a space, has an empty box and returns a bitmap of zero size
    // with no alpha.
    if (x1 <= x0 || y1 <= y0)
        return bitmap;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.left = x0;
    // The box counts y downwards from the baseline, so y0 = -12 means the ink starts 12 pixels
    // above it and top becomes 12.
    bitmap.top = -y0;
    bitmap.alpha.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    // The stride equals the width, so rows follow each other without padding. Scale and glyph must
    // be the ones the box was measured with, or the ink would not fit the buffer.
    stbtt_MakeGlyphBitmap(&info_, bitmap.alpha.data(), bitmap.width, bitmap.height, bitmap.width,
                          scale, scale, glyph);
    return bitmap;
}

}  // namespace engine
