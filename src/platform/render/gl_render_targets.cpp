/*
 * Makes and frees framebuffers, and keeps one for each live render texture. Drawing into a texture
 * and sampling it both go through Ensure, so whichever comes first creates the GPU side and a size
 * change rebuilds it. Entries hold the texture weakly, which lets Sweep notice that it has gone
 * and free its buffers.
 */
#include "platform/render/gl_render_targets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

GlFramebuffer MakeFramebuffer(glm::ivec2 size, const std::string& what) {
    GlFramebuffer target;
    target.size = size;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    // There is a single mip level, and GL's default minifying filter expects a full chain; without
    // this the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    // A target can be made halfway through another draw, when ColorOf meets a texture for the
    // first time, so the current binding is saved and put back, on failure too.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        Release(target);
        throw std::runtime_error(what + " of " + std::to_string(size.x) + "x" +
                                 std::to_string(size.y) + " is incomplete (status " +
                                 std::to_string(status) + ")");
    }
    // The storage was allocated without contents, so it is cleared here. The clear colour stays at
    // zero afterwards; callers set their own before clearing.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return target;
}

// GL ignores the name 0 when deleting, and the struct is reset at the end, so releasing an empty
// or already released target does nothing.
void Release(GlFramebuffer& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

GlRenderTargets::~GlRenderTargets() {
    for (auto& [key, target] : targets_)
        Release(target.buffers);
}

GlRenderTargets::Target& GlRenderTargets::Ensure(
    const std::shared_ptr<const RenderTexture>& texture) {
    // Creates an empty entry on first sight; its null weak pointer and zero framebuffer send it on
    // to the rebuild below.
    Target& target = targets_[texture.get()];
    // The key is a bare address, which a new texture may reuse after an old one dies and before
    // Sweep runs. Comparing owners tells the two apart even when the old one has expired, so the
    // newcomer doesn't inherit its picture.
    const bool same =
        !target.texture.owner_before(texture) && !texture.owner_before(target.texture);
    // A texture of no size still gets one pixel, so sampling it is always defined.
    const glm::ivec2 size(std::max(1, texture->width), std::max(1, texture->height));
    if (same && target.buffers.size == size && target.buffers.framebuffer)
        return target;
    Release(target.buffers);
    target.texture = texture;
    target.buffers = MakeFramebuffer(size, "the render texture " + texture->name);
    return target;
}

void GlRenderTargets::BindForDrawing(const std::shared_ptr<const RenderTexture>& texture) {
    Target& target = Ensure(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, target.buffers.framebuffer);
    glViewport(0, 0, target.buffers.size.x, target.buffers.size.y);
}

GLuint GlRenderTargets::ColorOf(const std::shared_ptr<const RenderTexture>& texture) {
    return Ensure(texture).buffers.color;
}

void GlRenderTargets::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.texture.expired()) {
            // Erasing the entry would only drop the GL names, so the objects are deleted first.
            Release(it->second.buffers);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
