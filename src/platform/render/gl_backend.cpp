/*
 * Clears a target, draws the 3D scene into it, then lays the world interface and the screen
 * interface on top. The window and the off-screen frame share that sequence through Draw, which
 * expects the caller to have bound the framebuffer; a camera's texture gets the scene alone.
 * Textures must be drawn before the frame whose interface shows them, and ReadPixels returns what
 * Render last left in frame_.
 */
#include "platform/render/gl_backend.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Freed meshes and pictures are swept out of the caches this often.
constexpr std::uint64_t kSweepFrames = 120;
}  // namespace

GlBackend::GlBackend() : scene_(meshes_, textures_), ui_(textures_, targets_) {}

// The frame target is a plain struct of GL names, so it has to be freed by hand while the context
// is still current.
GlBackend::~GlBackend() {
    Release(frame_);
}

void GlBackend::EnsureTarget(glm::ivec2 size) {
    if (size == frame_.size && frame_.framebuffer)
        return;
    // Releasing first zeroes frame_, so if making the new target throws, the next call sees no
    // framebuffer and tries again.
    Release(frame_);
    frame_ = MakeFramebuffer(size, "the frame target");
}

int GlBackend::RenderToWindow(const FramePlan& plan, const UiGeometry& worldUi,
                              const UiGeometry& screenUi, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0)
        return 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const int calls = Draw(plan, worldUi, screenUi, size);
    if (++frames_ % kSweepFrames == 0) {
        meshes_.Sweep();
        textures_.Sweep();
        targets_.Sweep();
    }
    return calls;
}

int GlBackend::Render(const FramePlan& plan, const UiGeometry& worldUi, const UiGeometry& screenUi,
                      glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0)
        return 0;
    EnsureTarget(size);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer);
    const int calls = Draw(plan, worldUi, screenUi, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return calls;
}

int GlBackend::Draw(const FramePlan& plan, const UiGeometry& worldUi, const UiGeometry& screenUi,
                    glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    // glClear skips the depth buffer while depth writes are off, so they are turned on in case
    // earlier drawing disabled them.
    glDepthMask(GL_TRUE);
    glClearColor(plan.clearColor.r, plan.clearColor.g, plan.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    int calls = scene_.Draw(plan);
    if (plan.hasCamera) {
        // World canvases are tested against the scene's depth, so nearer solid meshes can hide
        // them.
        glEnable(GL_DEPTH_TEST);
        calls += ui_.Draw(worldUi, plan.projection * plan.view);
    }
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel with the origin at the bottom left: at 720x1280, the point (360, 640)
    // lands on clip-space (0, 0).
    const glm::mat4 pixels =
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
    calls += ui_.Draw(screenUi, pixels);
    return calls;
}

int GlBackend::RenderToTexture(const FramePlan& plan,
                               const std::shared_ptr<const RenderTexture>& texture) {
    targets_.BindForDrawing(texture);
    glDepthMask(GL_TRUE);
    // Unlike Draw, this keeps the plan's clear alpha, so the untouched parts of the texture can
    // stay see-through.
    glClearColor(plan.clearColor.r, plan.clearColor.g, plan.clearColor.b, plan.clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int calls = scene_.Draw(plan);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return calls;
}

std::vector<std::uint8_t> GlBackend::ReadPixels(glm::ivec2& size) const {
    size = frame_.size;
    const size_t pixels = static_cast<size_t>(size.x) * size.y;
    std::vector<std::uint8_t> rgb(pixels * 3);
    // Before the first Render the size is 0x0, so this returns an empty vector.
    if (!frame_.framebuffer)
        return rgb;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA is the one read format WebGL 2 promises for our target; the alpha is dropped here.
    std::vector<std::uint8_t> bottomUp(pixels * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const auto width = static_cast<size_t>(size.x);
    for (int y = 0; y < size.y; ++y) {
        // GL hands rows over bottom first, so they are flipped: with a height of 4, output row 0
        // comes from row 3 and row 3 from row 0.
        const std::uint8_t* from = &bottomUp[static_cast<size_t>(size.y - 1 - y) * width * 4];
        std::uint8_t* to = &rgb[static_cast<size_t>(y) * width * 3];
        for (size_t x = 0; x < width; ++x)
            std::memcpy(to + x * 3, from + x * 4, 3);
    }
    return rgb;
}

}  // namespace engine
