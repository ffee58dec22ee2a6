#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include "platform/render/gl_api.h"

#include "platform/render/frame_plan.h"
#include "platform/render/gl_mesh_cache.h"
#include "platform/render/gl_render_targets.h"
#include "platform/render/gl_scene_pass.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/gl_ui_pass.h"
#include "platform/render/ui_mesher.h"

namespace engine {

// Draws planned frames with OpenGL 3.3 core into an off-screen target the size of the window,
// then copies it to the window. Keeping the finished frame in our own target lets a screenshot
// be taken at any moment between frames. Needs the GL context current for its whole life.
class GlBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // Returns the number of draw calls made.
    int Render(const FramePlan& plan, const UiGeometry& worldUi, const UiGeometry& screenUi,
               glm::ivec2 size);
    // Draws a camera's 3D view into its texture, for the UI of this frame to show.
    int RenderToTexture(const FramePlan& plan, const std::shared_ptr<const RenderTexture>& texture);
    // The last finished frame as RGB rows, top row first.
    std::vector<std::uint8_t> ReadPixels(glm::ivec2& size) const;

private:
    void EnsureTarget(glm::ivec2 size);
    void ReleaseTarget();

    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlRenderTargets targets_;
    GlScenePass scene_;
    GlUiPass ui_;
    GLuint framebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    glm::ivec2 size_{0, 0};
    std::uint64_t frames_ = 0;
};

}  // namespace engine
