#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/color.h"

namespace engine {

// A picture in memory: straight-alpha RGBA8 pixels, row 0 at the top. The renderer uploads it on
// first use; `version` changes whenever the pixels do, so it is uploaded again.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 1;

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    static std::shared_ptr<Sprite> Solid(std::string name, int width, int height, Color c);
};

using SpriteRef = std::shared_ptr<const Sprite>;

// One channel, 0..1, as a picture's byte.
inline std::uint8_t ColorByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine
