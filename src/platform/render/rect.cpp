/*
 * Computes the box around four points and carries a rect's corners through a matrix, dropping w
 * undivided, which suits affine matrices.
 */
#include "platform/render/rect.h"

#include <limits>

namespace engine {

Rect BoundingBox(const std::array<glm::vec2, 4>& points) {
    // Starts inside out so that the first point sets both corners; lowest() is the most negative
    // float, while min() is a tiny positive one.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (glm::vec2 p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::array<glm::vec3, 4> CornersUnder(const Rect& r, const glm::mat4& m) {
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height),
            at(r.x + r.width, r.y)};
}

Rect BoundsUnder(const Rect& r, const glm::mat4& m) {
    auto c = CornersUnder(r, m);
    return BoundingBox({glm::vec2(c[0]), glm::vec2(c[1]), glm::vec2(c[2]), glm::vec2(c[3])});
}

}  // namespace engine
