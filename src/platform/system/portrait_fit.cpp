/*
 * Fits the portrait box into a page and converts points between page and box pixels. FitPortrait
 * fixes size, offset and pixel count together, and both conversions derive their scale from those
 * stored values, so they stay inverse to each other.
 */
#include "platform/system/portrait_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/system/screen.h"

namespace engine {

PortraitFit FitPortrait(glm::vec2 viewport, double devicePixelRatio) {
    const float aspect =
        static_cast<float>(Screen::kReferenceWidth) / static_cast<float>(Screen::kReferenceHeight);
    const glm::vec2 room = glm::max(viewport, glm::vec2(0.0f));
    const float ratio = devicePixelRatio > 0.0 && std::isfinite(devicePixelRatio)
                            ? static_cast<float>(devicePixelRatio)
                            : 1.0f;
    PortraitFit fit;
    // A 450x1000 viewport at ratio 2 is limited by its width (450 <= 562.5): size 450x800, offset
    // (0, 100), pixels 900x1600. Page point (225, 300) then maps to pixel (450, 1200).
    fit.size = room.x <= room.y * aspect ? glm::vec2(room.x, room.x / aspect)
                                         : glm::vec2(room.y * aspect, room.y);
    fit.offset = (room - fit.size) * 0.5f;
    fit.pixels = {std::max(1, static_cast<int>(std::lround(fit.size.x * ratio))),
                  std::max(1, static_cast<int>(std::lround(fit.size.y * ratio)))};
    return fit;
}

namespace {
// Pixels per CSS pixel.
glm::vec2 Scale(const PortraitFit& fit) {
    // Uses the rounded pixel count, not the device ratio, so the box edges land exactly on 0 and
    // `pixels`; an empty box gets 1 to avoid dividing by zero.
    return fit.size.x > 0.0f && fit.size.y > 0.0f ? glm::vec2(fit.pixels) / fit.size
                                                  : glm::vec2(1.0f);
}
}  // namespace

glm::vec2 PortraitFit::ToPixels(glm::vec2 client) const {
    const glm::vec2 inBox = (client - offset) * Scale(*this);
    return {inBox.x, static_cast<float>(pixels.y) - inBox.y};
}

glm::vec2 PortraitFit::ToPage(glm::vec2 pixel) const {
    const glm::vec2 fromTop(pixel.x, static_cast<float>(pixels.y) - pixel.y);
    return offset + fromTop / Scale(*this);
}

}  // namespace engine
