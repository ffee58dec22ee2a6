/*
 * Reads, writes and creates pictures stored as rows of four-byte pixels. Pixel and SetPixel both
 * find their bytes through Offset, which throws for coordinates outside the picture before
 * anything is touched.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

namespace engine {

namespace {
size_t Offset(const Sprite& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) {
        throw std::out_of_range("pixel outside sprite " + s.name);
    }
    // In a sprite 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Widening before
    // multiplying keeps large pictures from overflowing int.
    return (static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4;
}
}  // namespace

Color Sprite::Pixel(int x, int y) const {
    size_t i = Offset(*this, x, y);
    // Channels come back in steps of 1/255: 0.5 is stored as 128 and reads as about 0.502.
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void Sprite::SetPixel(int x, int y, Color c) {
    size_t i = Offset(*this, x, y);
    rgba[i] = ColorByte(c.r);
    rgba[i + 1] = ColorByte(c.g);
    rgba[i + 2] = ColorByte(c.b);
    rgba[i + 3] = ColorByte(c.a);
}

std::shared_ptr<Sprite> Sprite::Solid(std::string name, int width, int height, Color c) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    const std::uint8_t pixel[4] = {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
    sprite->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Clear pictures, the painter's canvases, are what resizing leaves.
    if (pixel[0] | pixel[1] | pixel[2] | pixel[3]) {
        for (size_t i = 0; i < sprite->rgba.size(); i += 4)
            std::copy(pixel, pixel + 4, sprite->rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return sprite;
}

}  // namespace engine
