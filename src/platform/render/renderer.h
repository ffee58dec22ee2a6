#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/frame_plan.h"
#include "platform/render/frame_planner.h"
#include "platform/render/render_list.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/ui_mesher.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;
class Camera;
class GlSurface;
class GlBackend;
class FontLibrary;

struct RenderStats {
    std::uint64_t framesDrawn = 0;
    int drawCalls = 0;
    // CPU milliseconds of the last frame on the main thread: deciding what to draw (planning,
    // batching, UI meshing and text layout), then making the GL calls, which includes the work
    // the driver does inside them (with a software rasteriser, vertex processing and binning).
    // Presenting the frame is not counted.
    double prepareMilliseconds = 0.0;
    double submitMilliseconds = 0.0;
    double cpuMilliseconds() const { return prepareMilliseconds + submitMilliseconds; }
};

// Draws the world each frame after LateUpdate, once a GL surface is attached: first every camera
// with a target texture into its texture, then the main camera and the UI onto the screen. Until
// then (and in headless runs) it is a null renderer that touches no GL, while the drawing
// components, cameras, render textures and UI layout keep working.
class Renderer : public Subsystem {
public:
    explicit Renderer(World& world);
    ~Renderer() override;

    // Takes the surface and draws into it from the next frame on; the surface closes with the
    // renderer (or on Detach). Throws std::runtime_error when the GL setup fails.
    void Attach(std::unique_ptr<GlSurface> surface);
    void Detach();
    bool attached() const { return surface_ != nullptr; }

    void OnRender() override;

    // Writes the last drawn frame as a PNG (drawn again from that frame's plan: what changed in
    // the scene since does not show), whole or not at all, into a folder that must exist.
    // Throws std::runtime_error naming the file when nothing has been drawn (no surface, or
    // before the first frame) or it cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) const;

    // What the 3D pass of the main camera, or of the given one, would draw now; for tests and
    // tools (no GL needed).
    FramePlan PlanFrame();
    FramePlan PlanFrame(const Camera& camera);
    const RenderStats& stats() const { return stats_; }
    RenderList& list() { return list_; }

private:
    World& world_;
    RenderList list_;
    FramePlanner planner_;
    FramePlan plan_;
    // For the cameras with target textures, so their layers do not upset the main merge.
    FramePlanner texturePlanner_;
    FramePlan texturePlan_;
    UiDrawList uiList_;
    UiGeometry screenUi_;
    UiGeometry worldUi_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlSurface> surface_;
    std::unique_ptr<GlBackend> backend_;
    glm::ivec2 drawnSize_{0, 0};
    RenderStats stats_;
};

}  // namespace engine
