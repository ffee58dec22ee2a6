#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where the game's portrait picture goes in a page: the largest box of the reference shape
// (9:16) that fits the viewport, centred with bars on the long sides, and the pixels behind it at
// the device's pixel ratio so that a phone's screen is drawn at its own resolution.
struct PortraitFit {
    glm::vec2 size{0.0f};    // CSS pixels
    glm::vec2 offset{0.0f};  // CSS pixels from the viewport's top left
    glm::ivec2 pixels{1, 1};

    // A point of the page (CSS pixels from the viewport's top left) in the box's pixels, origin
    // at the bottom left as the pointer wants it; points in the bars fall outside 0..pixels.
    glm::vec2 ToPixels(glm::vec2 client) const;
    // The other way: where a pixel of the box is on the page.
    glm::vec2 ToPage(glm::vec2 pixel) const;
};

// A viewport or pixel ratio that is not positive (a page still being laid out) gives a box of at
// least one pixel, and a ratio of 1.
PortraitFit FitPortrait(glm::vec2 viewport, double devicePixelRatio);

}  // namespace engine
