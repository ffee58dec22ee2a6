#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Coverage of one glyph cell: `height` is the font's full height with the baseline `Ascent()`
// below the top; the cell's left edge is `xOffset` font pixels from the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int xOffset = 0;
    std::vector<std::uint8_t> alpha;  // row 0 at the top
};

// One TrueType face at one point size (SDL_ttf).
class FontFace final : public GlyphMetrics {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    FontFace(const std::string& path, int pointSize);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float Advance(char32_t c) const override;
    float Kerning(char32_t left, char32_t right) const override;
    float LineHeight() const override { return lineHeight_; }
    float Ascent() const override { return ascent_; }
    // Characters the face lacks draw as U+FFFD, or '?' when it lacks that too.
    char32_t Resolve(char32_t c) const;
    GlyphBitmap Render(char32_t c) const;

private:
    TTF_Font* font_ = nullptr;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
    mutable std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
