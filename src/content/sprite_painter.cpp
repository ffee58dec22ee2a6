/*
 * Paints soft-edged shapes into a sprite that starts out clear. A shape passes its bounds and a
 * signed distance in pixels, negative inside, to FillShaded, which turns the distance at each
 * pixel centre into a coverage and hands the colour to Blend. Shapes painted later lie over
 * earlier ones, so call order matters. Finish comes last and gives out the sprite.
 */
#include "content/sprite_painter.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
using engine::Color;
using glm::vec2;

// The edge fades over one pixel: distance -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more gives
// 0.
float Coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 ab = b - a;
    // The clamp keeps the nearest point between a and b. When both ends coincide t stays 0, which
    // avoids a division by zero and measures the distance to a.
    float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)
                                   : 0.0f;
    return glm::length(p - (a + ab * t));
}

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

SpritePainter::SpritePainter(std::string name, int width, int height)
    : sprite_(engine::Sprite::Solid(std::move(name), width, height, engine::colors::clear)) {}

void SpritePainter::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= sprite_->width || y >= sprite_->height || coverage <= 0)
        return;
    float a = color.a * coverage;
    Color under = sprite_->Pixel(x, y);
    // Source-over with colours not premultiplied by alpha. Painting alpha 0.5 over alpha 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, and the new colour then weighs 0.5 / 0.75, two thirds.
    float outA = a + under.a * (1 - a);
    if (outA <= 0)
        return;
    glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(under) * under.a * (1 - a)) / outA;
    sprite_->SetPixel(x, y, Color(rgb, outA));
}

template <class Distance, class Shade>
void SpritePainter::FillShaded(vec2 min, vec2 max, Distance distance, Shade shade) {
    // One extra pixel on each side leaves room for the soft edge, and clamping to the sprite makes
    // the loops empty for a shape that lies wholly outside.
    int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    int x1 = std::min(sprite_->width - 1, static_cast<int>(std::ceil(max.x)) + 1);
    int y1 = std::min(sprite_->height - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Blend(x, y, shade(p), Coverage(distance(p)));
        }
    }
}

template <class Distance>
void SpritePainter::Fill(vec2 min, vec2 max, Color color, Distance distance) {
    FillShaded(min, max, distance, [color](vec2) { return color; });
}

void SpritePainter::RoundedRect(vec2 min, vec2 max, float radius, Color top, Color bottom) {
    vec2 center = (min + max) * 0.5f;
    vec2 half = (max - min) * 0.5f;
    // A radius above half the shorter side would make the corners overlap, so it is capped there.
    radius = std::min({radius, half.x, half.y});
    auto distance = [=](vec2 p) {
        // q is measured from the centre of the nearest corner's circle. For a 100 by 40 rectangle
        // with radius 10, the middle gives q = (-40, -10) and a distance of 0 - 10 - 10 = -20, the
        // way to the nearest edge.
        vec2 q = glm::abs(p - center) - half + radius;
        return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
    auto shade = [=](vec2 p) {
        // The lower limit of 1 keeps a rectangle of no height from dividing by zero.
        float t = std::clamp((p.y - min.y) / std::max(max.y - min.y, 1.0f), 0.0f, 1.0f);
        return top + (bottom - top) * t;
    };
    FillShaded(min, max, distance, shade);
}

void SpritePainter::Circle(vec2 center, float radius, Color color) {
    Fill(center - radius, center + radius, color,
         [=](vec2 p) { return glm::length(p - center) - radius; });
}

void SpritePainter::Ring(vec2 center, float radius, float thickness, Color color) {
    float half = thickness * 0.5f;
    Fill(center - radius - half, center + radius + half, color,
         [=](vec2 p) { return std::abs(glm::length(p - center) - radius) - half; });
}

void SpritePainter::Ellipse(vec2 center, vec2 radii, Color color) {
    Fill(center - radii, center + radii, color, [=](vec2 p) {
        vec2 d = (p - center) / radii;
        float k = glm::length(d);
        // Scaled to pixels by the smaller radius: exact enough for the soft edge of a face.
        return (k - 1.0f) * std::min(radii.x, radii.y);
    });
}

void SpritePainter::Line(vec2 from, vec2 to, float thickness, Color color) {
    // Taking half the thickness off the distance to the segment also rounds both ends of the line.
    float half = thickness * 0.5f;
    Fill(glm::min(from, to) - half, glm::max(from, to) + half, color,
         [=](vec2 p) { return SegmentDistance(p, from, to) - half; });
}

void SpritePainter::Arc(vec2 center, float radius, float fromDegrees, float toDegrees,
                        float thickness, Color color) {
    // The arc is drawn as 48 straight pieces. A full circle has 7.5 degrees per piece, so at
    // radius 100 the chords stray about 0.2 pixels from the true curve.
    constexpr int kSteps = 48;
    float a0 = glm::radians(fromDegrees), a1 = glm::radians(toDegrees);
    auto at = [&](int i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
        return center + radius * vec2(std::cos(a), std::sin(a));
    };
    float half = thickness * 0.5f;
    Fill(center - radius - half, center + radius + half, color, [=](vec2 p) {
        float best = 1e9f;
        for (int i = 0; i < kSteps; ++i)
            best = std::min(best, SegmentDistance(p, at(i), at(i + 1)));
        return best - half;
    });
}

void SpritePainter::Triangle(vec2 a, vec2 b, vec2 c, Color color) {
    // With y growing downwards, a positive cross product means the corners run clockwise. Either
    // order fills the same triangle, because the sign of each side is flipped to match.
    bool clockwise = Cross(b - a, c - a) > 0;
    Fill(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), color, [=](vec2 p) {
        vec2 corners[3] = {a, b, c};
        float inside = -1e9f;
        for (int i = 0; i < 3; ++i) {
            vec2 e0 = corners[i], e1 = corners[(i + 1) % 3];
            vec2 edge = glm::normalize(e1 - e0);
            float side = Cross(edge, p - e0);
            // The largest of the three edge distances decides: a point is inside when it is
            // negative for all edges. With corners (0,0), (10,0), (0,10), the point (2,3) gives
            // -3, about -3.5 and -2, so the result is -2.
            inside = std::max(inside, clockwise ? -side : side);
        }
        return inside;
    });
}

std::shared_ptr<engine::Sprite> SpritePainter::Finish() {
    // The new version number marks the pixels as changed. Painting after this would alter the
    // sprite already handed out without raising the number again.
    ++sprite_->version;
    return sprite_;
}

}  // namespace content
