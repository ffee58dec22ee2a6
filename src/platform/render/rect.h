#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

// The smallest rect holding the four points.
Rect BoundingBox(const std::array<glm::vec2, 4>& points);

// The corners of a rect (in some element's units) carried through `m`: lower left, upper left,
// upper right, lower right.
std::array<glm::vec3, 4> CornersUnder(const Rect& r, const glm::mat4& m);

// The bounding box of a rect (in some element's units) carried through `m`, seen along z.
Rect BoundsUnder(const Rect& r, const glm::mat4& m);

}  // namespace engine
