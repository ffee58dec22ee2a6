/*
 * Lets pictures be drawn in a fixed 256-unit square whatever their real size in pixels. Each shape
 * scales its positions and lengths by one factor and passes them to the painter. Backdrop,
 * EllipseRing and Caster are built from the simpler shapes, so they scale with them. Later shapes
 * cover earlier ones, so the backdrop goes first.
 */
#include "content/art/portrait_canvas.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace content {

namespace {
constexpr engine::Color kRubber = engine::Hex(0x1f1f24);
constexpr int kRingSteps = 48;
}  // namespace

// A 128-pixel picture has a scale of 0.5, so a radius of 104 units becomes 52 pixels.
PortraitCanvas::PortraitCanvas(std::string name, int size)
    : painter_(std::move(name), size, size), scale_(static_cast<float>(size) / kUnits) {}

void PortraitCanvas::Backdrop(const TileBackdrop& backdrop) {
    RoundedRect({0, 0}, {kUnits, kUnits}, 0, backdrop.top, backdrop.bottom);
    Circle({128, 112}, 104, engine::Color(1, 1, 1, 0.16f));
}

engine::Color PortraitCanvas::BackdropAt(const TileBackdrop& backdrop, float y) const {
    const engine::Color sky = glm::mix(backdrop.top, backdrop.bottom, y / kUnits);
    // Repeats the blend of Backdrop's pale disc, so both 0.16 values must change together. The
    // colour matches only inside that disc; outside it the backdrop is darker.
    return glm::mix(sky, engine::colors::white, 0.16f);
}

void PortraitCanvas::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, engine::Color top,
                                 engine::Color bottom) {
    painter_.RoundedRect(P(min), P(max), L(radius), top, bottom);
}

void PortraitCanvas::Circle(glm::vec2 centre, float radius, engine::Color color) {
    painter_.Circle(P(centre), L(radius), color);
}

void PortraitCanvas::Ring(glm::vec2 centre, float radius, float thickness, engine::Color color) {
    painter_.Ring(P(centre), L(radius), L(thickness), color);
}

void PortraitCanvas::Ellipse(glm::vec2 centre, glm::vec2 radii, engine::Color color) {
    // The radii can go through P because it only scales and adds no offset.
    painter_.Ellipse(P(centre), P(radii), color);
}

void PortraitCanvas::EllipseRing(glm::vec2 centre, glm::vec2 radii, float thickness,
                                 engine::Color color) {
    // Round-ended strokes overlap at the joints; a translucent ring would show them, so this is
    // for opaque colours.
    for (int i = 0; i < kRingSteps; ++i) {
        // Each stroke spans 7.5 degrees, and the last ends at the full turn, closing the ring. At
        // a radius of 100 units the straight strokes stray only about 0.2 units from the true
        // curve.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kRingSteps;
        const float b = glm::two_pi<float>() * static_cast<float>(i + 1) / kRingSteps;
        Line(centre + radii * glm::vec2(std::cos(a), std::sin(a)),
             centre + radii * glm::vec2(std::cos(b), std::sin(b)), thickness, color);
    }
}

void PortraitCanvas::Line(glm::vec2 from, glm::vec2 to, float thickness, engine::Color color) {
    painter_.Line(P(from), P(to), L(thickness), color);
}

void PortraitCanvas::Arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees,
                         float thickness, engine::Color color) {
    painter_.Arc(P(centre), L(radius), fromDegrees, toDegrees, L(thickness), color);
}

void PortraitCanvas::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, engine::Color color) {
    painter_.Triangle(P(a), P(b), P(c), color);
}

void PortraitCanvas::Caster(glm::vec2 centre, engine::Color metal) {
    // The tyre goes first, since it would cover the smaller hub.
    Circle(centre, 10, kRubber);
    Circle(centre, 4, metal);
}

}  // namespace content
