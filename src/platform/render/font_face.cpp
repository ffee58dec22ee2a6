#include "platform/render/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "platform/system/utf8.h"

namespace engine {

FontFace::FontFace(const std::string& path, int pointSize) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    font_ = TTF_OpenFont(path.c_str(), pointSize);
    if (!font_) {
        std::string why = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + path + ": " + why);
    }
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_));
    ascent_ = static_cast<float>(TTF_FontAscent(font_));
}

FontFace::~FontFace() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

char32_t FontFace::Resolve(char32_t c) const {
    if (TTF_GlyphIsProvided32(font_, c))
        return c;
    return TTF_GlyphIsProvided32(font_, utf8::kReplacementChar) ? utf8::kReplacementChar : U'?';
}

float FontFace::Advance(char32_t c) const {
    if (auto found = advances_.find(c); found != advances_.end())
        return found->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, Resolve(c), &minX, &maxX, &minY, &maxY, &advance) != 0) {
        advance = 0;
    }
    return advances_[c] = static_cast<float>(advance);
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, Resolve(left), Resolve(right)));
}

GlyphBitmap FontFace::Render(char32_t c) const {
    GlyphBitmap bitmap;
    c = Resolve(c);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, c, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        bitmap.xOffset = std::min(minX, 0);
    }
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return bitmap;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.alpha.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        const std::uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            bitmap.alpha[static_cast<size_t>(y) * rgba->w + x] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
