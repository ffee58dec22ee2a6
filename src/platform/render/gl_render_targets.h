#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/render/gl_api.h"
#include "platform/render/render_texture.h"

namespace engine {

// A framebuffer that draws into a colour texture with a depth buffer behind it.
struct GlFramebuffer {
    glm::ivec2 size{0, 0};
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
};
// Makes one of `size`, cleared to transparent, leaving the framebuffer binding as it found it.
// Throws std::runtime_error naming `what` when the driver finds it incomplete.
GlFramebuffer MakeFramebuffer(glm::ivec2 size, const std::string& what);
void Release(GlFramebuffer& target);

// The GPU side of render textures: a colour texture with a depth buffer behind a framebuffer,
// made on first use and again when the size changes, dropped once the texture itself is gone.
// A texture never drawn into reads as fully clear.
class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // Binds the texture's framebuffer and its viewport for drawing into it.
    void BindForDrawing(const std::shared_ptr<const RenderTexture>& texture);
    // The colour texture to sample.
    GLuint ColorOf(const std::shared_ptr<const RenderTexture>& texture);
    void Sweep();

private:
    struct Target {
        std::weak_ptr<const RenderTexture> texture;
        GlFramebuffer buffers;
    };

    Target& Ensure(const std::shared_ptr<const RenderTexture>& texture);

    std::unordered_map<const RenderTexture*, Target> targets_;
};

}  // namespace engine
