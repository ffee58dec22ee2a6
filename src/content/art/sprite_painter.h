#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"

namespace content {

// Draws anti-aliased shapes into a new picture: the UI's rounded panels and buttons, icons and
// emoji faces. Coordinates are pixels with the origin at the top left, like the picture's rows.
// Shapes blend over what is there (straight alpha).
class SpritePainter {
public:
    SpritePainter(std::string name, int width, int height);

    int width() const { return sprite_->width; }
    int height() const { return sprite_->height; }

    // A rounded rectangle whose colour runs from `top` to `bottom`.
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, engine::Color top,
                     engine::Color bottom);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, engine::Color color) {
        RoundedRect(min, max, radius, color, color);
    }
    void Circle(glm::vec2 center, float radius, engine::Color color);
    void Ring(glm::vec2 center, float radius, float thickness, engine::Color color);
    void Ellipse(glm::vec2 center, glm::vec2 radii, engine::Color color);
    // A thick line with round ends.
    void Line(glm::vec2 from, glm::vec2 to, float thickness, engine::Color color);
    // Part of a circle's outline from `fromDegrees` to `toDegrees` (0 = right, 90 = down).
    void Arc(glm::vec2 center, float radius, float fromDegrees, float toDegrees, float thickness,
             engine::Color color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, engine::Color color);

    std::shared_ptr<engine::Sprite> Finish();

private:
    // Blends `color` at every pixel by the coverage the shape function reports (a signed
    // distance in pixels: negative inside), over the box that bounds the shape. Every shape's
    // distance changes by at most one per pixel moved, which is what lets the fill skip runs of
    // pixels wholly outside or wholly inside without asking.
    template <class Distance>
    void Fill(glm::vec2 min, glm::vec2 max, engine::Color color, Distance distance);
    // As Fill, with a colour per row.
    template <class Distance, class RowColor>
    void FillShaded(glm::vec2 min, glm::vec2 max, Distance distance, RowColor rowColor);

    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace content
