#pragma once

#include <glm/glm.hpp>
#include "platform/render/gl_api.h"

#include "platform/render/gl_program.h"
#include "platform/render/gl_render_targets.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/gl_vertex_stream.h"
#include "platform/render/ui_mesher.h"

namespace engine {

// Draws UI triangles with straight-alpha blending: one draw per batch, clip rectangles tested per
// fragment in the canvas's target space.
class GlUiPass {
public:
    GlUiPass(GlTextureCache& textures, GlRenderTargets& targets);
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // `toClip` maps target space to clip space (the camera for world canvases, a pixel
    // projection for screen ones). Returns the number of draw calls made.
    int Draw(const UiGeometry& geometry, const glm::mat4& toClip);

private:
    GlTextureCache& textures_;
    GlRenderTargets& targets_;
    GlProgram program_;
    GlVertexStream stream_;
};

}  // namespace engine
