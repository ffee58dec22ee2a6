/*
 * Rasterises shapes from signed distances. Each shape method describes itself as a bounding box
 * and a function giving the distance to its edge, and passes both to FillShaded, by way of Fill
 * when it has a single colour. FillShaded walks the box row by row, turns distances into coverage
 * and lets a RowBlend write the bytes of the one sprite the painter holds. Shapes take effect at
 * once, so the order of calls is the stacking order.
 */
#include "content/art/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace content {

namespace {
using engine::Color;
using glm::vec2;

// A linear ramp one pixel wide, centred on the edge: -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

// How many pixels past one at `distance` from a shape's edge are certain to lie on the same side
// beyond the soft edge: a distance changes by at most one per pixel. The margin keeps float
// rounding from deciding a pixel the full computation would have shaded.
int SureRun(float distance) {
    constexpr float kMargin = 0.01f;
    const float run = std::abs(distance) - 0.5f - kMargin;
    // A distance of 10 leaves 9.49, so 9 further pixels are certain. The cap keeps the cast to int
    // in range for huge distances.
    return run > 0.0f ? static_cast<int>(std::min(run, 1e6f)) : 0;
}

// Straight-alpha "over" of one colour onto a row of the picture's bytes.
class RowBlend {
public:
    explicit RowBlend(Color color) : color_(color) {
        for (int c = 0; c < 4; ++c)
            solid_[c] = engine::ColorByte(color[c]);
    }

    void Over(std::uint8_t* pixel, float coverage) const {
        const float a = color_.a * coverage;
        const Color under(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f,
                          pixel[3] / 255.0f);
        const float outA = a + under.a * (1 - a);
        // Nothing above and nothing below: the pixel stays as it is, and the division by outA is
        // avoided.
        if (outA <= 0)
            return;
        // The bytes hold colour not multiplied by alpha, so the weighted sum is divided by the
        // resulting alpha. An opaque colour at coverage 0.5 over a clear pixel thus keeps its full
        // rgb and gets alpha 0.5.
        const glm::vec3 rgb = (glm::vec3(color_) * a + glm::vec3(under) * under.a * (1 - a)) / outA;
        pixel[0] = engine::ColorByte(rgb.r);
        pixel[1] = engine::ColorByte(rgb.g);
        pixel[2] = engine::ColorByte(rgb.b);
        pixel[3] = engine::ColorByte(outA);
    }

    // Full coverage over `count` pixels. An opaque colour simply replaces them; a translucent
    // one usually lies over runs of one colour, so the last answer is reused while they last.
    void Cover(std::uint8_t* pixel, int count) {
        const std::uint8_t* end = pixel + static_cast<size_t>(count) * 4;
        if (color_.a == 1.0f) {
            for (; pixel != end; pixel += 4)
                std::copy(solid_, solid_ + 4, pixel);
            return;
        }
        for (; pixel != end; pixel += 4) {
            // The flag matters at the start: lastUnder_ begins as zeros and would otherwise match
            // a zeroed pixel before any answer has been computed.
            if (!remembered_ || !std::equal(pixel, pixel + 4, lastUnder_)) {
                // Saved first because Over overwrites the pixel in place.
                std::copy(pixel, pixel + 4, lastUnder_);
                Over(pixel, 1.0f);
                std::copy(pixel, pixel + 4, lastOver_);
                remembered_ = true;
            } else {
                std::copy(lastOver_, lastOver_ + 4, pixel);
            }
        }
    }

private:
    Color color_;
    std::uint8_t solid_[4];
    bool remembered_ = false;
    std::uint8_t lastUnder_[4] = {};
    std::uint8_t lastOver_[4] = {};
};

// Projects p onto the segment and clamps to its ends, which is what rounds the ends of lines. A
// segment of no length has t = 0 and measures to the point a, avoiding 0 / 0.
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 ab = b - a;
    float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)
                                   : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Positive when b lies clockwise of a on screen, as y grows downwards: right (1, 0) against down
// (0, 1) gives 1.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

SpritePainter::SpritePainter(std::string name, int width, int height)
    : sprite_(engine::Sprite::Solid(std::move(name), width, height, engine::colors::clear)) {}

template <class Distance, class RowColor>
void SpritePainter::FillShaded(vec2 min, vec2 max, Distance distance, RowColor rowColor) {
    // The box grows by a pixel for the soft edge and is clipped to the picture, so shapes may hang
    // over its border; one wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    const int x1 = std::min(sprite_->width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y1 = std::min(sprite_->height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        RowBlend blend(rowColor(py));
        std::uint8_t* row =
            sprite_->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(sprite_->width) * 4;
        // Has no step of its own: each branch must move x on by at least one.
        for (int x = x0; x <= x1;) {
            const float d = distance(vec2(static_cast<float>(x) + 0.5f, py));
            const float coverage = Coverage(d);
            if (coverage <= 0) {
                x += 1 + SureRun(d);
            } else if (coverage >= 1) {
                // `end` is inclusive. At x = 10 with d = -5.2 the sure run is 4, so pixels 10 to
                // 14 are covered and x becomes 15.
                const int end = std::min(x1, x + SureRun(d));
                blend.Cover(row + static_cast<size_t>(x) * 4, end - x + 1);
                x = end + 1;
            } else {
                blend.Over(row + static_cast<size_t>(x) * 4, coverage);
                ++x;
            }
        }
    }
}

template <class Distance>
void SpritePainter::Fill(vec2 min, vec2 max, Color color, Distance distance) {
    FillShaded(min, max, distance, [color](float) { return color; });
}

void SpritePainter::RoundedRect(vec2 min, vec2 max, float radius, Color top, Color bottom) {
    vec2 center = (min + max) * 0.5f;
    vec2 half = (max - min) * 0.5f;
    // A radius above half the shorter side is cut to it: 48 on a 100 by 40 box becomes 20, giving
    // a pill.
    radius = std::min({radius, half.x, half.y});
    auto distance = [=](vec2 p) {
        // Folds the box into one quadrant, with q measured from the centre of the corner's circle.
        // Both parts positive means the rounded corner decides; otherwise the nearest straight
        // side does.
        vec2 q = glm::abs(p - center) - half + radius;
        return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
    auto shade = [=](float y) {
        // The floor of 1 on the height avoids dividing by zero for a flat box.
        float t = std::clamp((y - min.y) / std::max(max.y - min.y, 1.0f), 0.0f, 1.0f);
        return top + (bottom - top) * t;
    };
    FillShaded(min, max, distance, shade);
}

void SpritePainter::Circle(vec2 center, float radius, Color color) {
    Fill(center - radius, center + radius, color,
         [=](vec2 p) { return glm::length(p - center) - radius; });
}

// `radius` runs along the middle of the band, which reaches half the thickness to either side.
void SpritePainter::Ring(vec2 center, float radius, float thickness, Color color) {
    float half = thickness * 0.5f;
    Fill(center - radius - half, center + radius + half, color,
         [=](vec2 p) { return std::abs(glm::length(p - center) - radius) - half; });
}

// Both radii must be non-zero. Scaling by the smaller one also keeps the distance from changing by
// more than one per pixel, as the run skipping in FillShaded requires.
void SpritePainter::Ellipse(vec2 center, vec2 radii, Color color) {
    Fill(center - radii, center + radii, color, [=](vec2 p) {
        vec2 d = (p - center) / radii;
        float k = glm::length(d);
        // Scaled to pixels by the smaller radius: exact enough for the soft edge of a face.
        return (k - 1.0f) * std::min(radii.x, radii.y);
    });
}

void SpritePainter::Line(vec2 from, vec2 to, float thickness, Color color) {
    float half = thickness * 0.5f;
    Fill(glm::min(from, to) - half, glm::max(from, to) + half, color,
         [=](vec2 p) { return SegmentDistance(p, from, to) - half; });
}

// Follows the arc with 48 straight pieces and takes the distance to the nearest, so its ends are
// round like a Line's.
void SpritePainter::Arc(vec2 center, float radius, float fromDegrees, float toDegrees,
                        float thickness, Color color) {
    constexpr int kSteps = 48;
    float a0 = glm::radians(fromDegrees), a1 = glm::radians(toDegrees);
    std::array<vec2, kSteps + 1> points;
    for (int i = 0; i <= kSteps; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
        points[static_cast<size_t>(i)] = center + radius * vec2(std::cos(a), std::sin(a));
    }
    float half = thickness * 0.5f;
    // Capturing the points by reference works because Fill finishes before this method returns.
    Fill(center - radius - half, center + radius + half, color, [&points, half](vec2 p) {
        float best = 1e9f;
        for (size_t i = 0; i < kSteps; ++i)
            best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
        return best - half;
    });
}

// Takes the largest of the signed distances to the three edge lines, negative only inside all of
// them. The winding test flips the sign so that corners may come in either order; no two may
// coincide, as their edge could not be normalised.
void SpritePainter::Triangle(vec2 a, vec2 b, vec2 c, Color color) {
    bool clockwise = Cross(b - a, c - a) > 0;
    Fill(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), color, [=](vec2 p) {
        vec2 corners[3] = {a, b, c};
        float inside = -1e9f;
        for (int i = 0; i < 3; ++i) {
            vec2 e0 = corners[i], e1 = corners[(i + 1) % 3];
            vec2 edge = glm::normalize(e1 - e0);
            float side = Cross(edge, p - e0);
            inside = std::max(inside, clockwise ? -side : side);
        }
        return inside;
    });
}

// Returns the painter's own sprite, not a copy, so shapes drawn afterwards still appear in it.
std::shared_ptr<engine::Sprite> SpritePainter::Finish() {
    ++sprite_->version;
    return sprite_;
}

}  // namespace content
