#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One glyph as drawn, cut to its inked box: `left` font pixels right of the pen and `top` font
// pixels above the baseline. Outline glyphs give coverage (white ink); colour glyphs (emoji)
// give straight-alpha RGBA, four bytes a pixel.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool colour = false;
    std::vector<std::uint8_t> pixels;  // row 0 at the top
};

// One font file, read whole into memory: FreeType draws its glyphs and HarfBuzz shapes text with
// it. Sizes are in font units until scaled.
class FontFile {
public:
    // Throws std::runtime_error naming the file when it cannot be read or is not a font.
    explicit FontFile(std::string path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::string& path() const { return path_; }
    // 0 when the file has no glyph for `c`.
    unsigned GlyphIndex(char32_t c) const;
    // Font pixels per font unit for an em of `pixelsPerEm`.
    float Scale(float pixelsPerEm) const;
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }  // below the baseline, so negative
    int Advance(unsigned glyph) const;
    // Whether its glyphs are colour pictures (emoji) rather than outlines.
    bool colour() const { return colour_; }
    // The shaper's view of the file, in font units.
    hb_font_t* shaper() const { return shaper_; }
    GlyphBitmap Render(unsigned glyph, float pixelsPerEm) const;

private:
    GlyphBitmap RenderColour(unsigned glyph, float pixelsPerEm) const;

    std::string path_;
    std::vector<unsigned char> bytes_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    int unitsPerEm_ = 1;
    int ascender_ = 0;
    int descender_ = 0;
    bool colour_ = false;
};

}  // namespace engine
