#pragma once

#include <glm/glm.hpp>

#include "content/art/shape_kit.h"
#include "content/formats/catalogue_file.h"

namespace content {

// The head's sphere in the head part's own space, and placements on its surface: `azimuth`
// turns from the face (+z) towards +x, `elevation` up from the eyes' plane, `lift` moves off the
// surface along the normal. A part placed this way has its +z along the normal.
struct HeadFrame {
    glm::vec3 centre{0.0f};
    float radius = 0.28f;

    glm::vec3 Direction(float azimuth, float elevation) const;
    glm::mat4 OnSurface(float azimuth, float elevation, float lift, float roll = 0.0f,
                        glm::vec3 scale = glm::vec3(1.0f)) const;
};

// The hair style and the accessory of a skin go together, so each skin reads at a glance: a
// quiff, curls, buns, spikes, long hair, a puffy top or a tidy crop under the cap or helmet.
void AddHair(ShapeKit::PartList& head, const SkinLook& look, const HeadFrame& frame);
void AddAccessory(ShapeKit::PartList& head, const SkinLook& look, const HeadFrame& frame);

}  // namespace content
