#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/color.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

// One mesh drawn with one material.
struct MeshDraw {
    MeshRef mesh;
    MaterialRef material;
    glm::mat4 model{1.0f};
    float viewDepth = 0.0f;  // distance along the camera's forward, for far-to-near sorting
};

// Vertices of the effects pass: ground discs, ribbons and particles, all in world space.
struct EffectVertex {
    glm::vec3 position;
    Color color;
    glm::vec2 uv;    // 0..1 across the quad
    float softDisc;  // 1: fade out towards the rim of the quad's inscribed circle; 0: solid
};

// Everything the 3D pass draws in one frame, decided without touching GL, so that batching and
// draw counts are testable headless.
struct FramePlan {
    bool hasCamera = false;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    Color clearColor = colors::black;

    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color lightColor = colors::black;             // black: no light, ambient only
    Color ambientColor = colors::black;
    bool fog = false;
    Color fogColor = colors::black;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;

    std::vector<MeshDraw> opaque;       // moving meshes near to far, then the merged scenery
    std::vector<MeshDraw> transparent;  // sorted far to near
    std::vector<EffectVertex> effects;  // triangles: shadows, then lines, then particles

    // Draw calls of the 3D pass: one a mesh draw, one for all the effects.
    int drawCalls() const {
        return static_cast<int>(opaque.size() + transparent.size()) + (effects.empty() ? 0 : 1);
    }
};

}  // namespace engine
