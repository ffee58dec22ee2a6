#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/art/sprite_painter.h"
#include "content/art/tile_pictures.h"

namespace content {

// The sprite painter in a 256-unit square, scaled to the picture's size, with the few shapes the
// painted tile pictures share.
class PortraitCanvas {
public:
    static constexpr float kUnits = 256.0f;

    PortraitCanvas(std::string name, int size);

    void Backdrop(const TileBackdrop& backdrop);
    // The backdrop's colour at a height, for cutting holes that show it again.
    engine::Color BackdropAt(const TileBackdrop& backdrop, float y) const;

    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, engine::Color top,
                     engine::Color bottom);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, engine::Color color) {
        RoundedRect(min, max, radius, color, color);
    }
    void Circle(glm::vec2 centre, float radius, engine::Color color);
    void Ring(glm::vec2 centre, float radius, float thickness, engine::Color color);
    void Ellipse(glm::vec2 centre, glm::vec2 radii, engine::Color color);
    void EllipseRing(glm::vec2 centre, glm::vec2 radii, float thickness, engine::Color color);
    void Line(glm::vec2 from, glm::vec2 to, float thickness, engine::Color color);
    void Arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness,
             engine::Color color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, engine::Color color);
    // A caster wheel seen from the front, its hub in `metal`.
    void Caster(glm::vec2 centre, engine::Color metal);

    std::shared_ptr<engine::Sprite> Finish() { return painter_.Finish(); }

private:
    glm::vec2 P(glm::vec2 units) const { return units * scale_; }
    float L(float units) const { return units * scale_; }

    SpritePainter painter_;
    float scale_;
};

}  // namespace content
