#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <stb_truetype.h>

namespace engine {

// The coverage of one glyph, cut to its inked box: `left` font pixels right of the pen and `top`
// font pixels above the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;  // row 0 at the top
};

// One TrueType file, read whole into memory and parsed in place (stb_truetype). Sizes are in font
// units until scaled.
class FontFile {
public:
    // Throws std::runtime_error naming the file when it cannot be read or is not a font.
    explicit FontFile(std::string path);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::string& path() const { return path_; }
    // 0 when the file has no glyph for `c`.
    int GlyphIndex(char32_t c) const;
    // Font pixels per font unit for an em of `pixelsPerEm`.
    float Scale(float pixelsPerEm) const;
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }  // below the baseline, so negative
    int Advance(int glyph) const;
    int Kerning(int left, int right) const;
    GlyphBitmap Render(int glyph, float scale) const;

private:
    std::string path_;
    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
    int ascender_ = 0;
    int descender_ = 0;
};

}  // namespace engine
