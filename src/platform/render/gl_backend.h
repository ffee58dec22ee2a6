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

// Draws planned frames with OpenGL 3.3 core, straight into the window or into an off-screen
// target of its own that can be read back (screenshots, photographs). Drawing into the window
// spares a full-screen copy each frame, which a software rasteriser pays dearly for. Needs the GL
// context current for its whole life.
class GlBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // Draws into the window's back buffer. Returns the number of draw calls made.
    int RenderToWindow(const FramePlan& plan, const UiGeometry& worldUi, const UiGeometry& screenUi,
                       glm::ivec2 size);
    // Draws into the off-screen target, for ReadPixels. Returns the number of draw calls made.
    int Render(const FramePlan& plan, const UiGeometry& worldUi, const UiGeometry& screenUi,
               glm::ivec2 size);
    // Draws a camera's 3D view into its texture, for the UI of this frame to show.
    int RenderToTexture(const FramePlan& plan, const std::shared_ptr<const RenderTexture>& texture);
    // The last frame drawn by Render as RGB rows, top row first.
    std::vector<std::uint8_t> ReadPixels(glm::ivec2& size) const;

private:
    int Draw(const FramePlan& plan, const UiGeometry& worldUi, const UiGeometry& screenUi,
             glm::ivec2 size);
    void EnsureTarget(glm::ivec2 size);

    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlRenderTargets targets_;
    GlScenePass scene_;
    GlUiPass ui_;
    // The off-screen frame that ReadPixels reads.
    GlFramebuffer frame_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
