#include "platform/render/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

size_t Offset(const Sprite& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) {
        throw std::out_of_range("pixel outside sprite " + s.name);
    }
    return (static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x)) * 4;
}
}  // namespace

Color Sprite::Pixel(int x, int y) const {
    size_t i = Offset(*this, x, y);
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void Sprite::SetPixel(int x, int y, Color c) {
    size_t i = Offset(*this, x, y);
    rgba[i] = ToByte(c.r);
    rgba[i + 1] = ToByte(c.g);
    rgba[i + 2] = ToByte(c.b);
    rgba[i + 3] = ToByte(c.a);
}

std::shared_ptr<Sprite> Sprite::Solid(std::string name, int width, int height, Color c) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sprite->SetPixel(x, y, c);
    }
    return sprite;
}

}  // namespace engine
