#pragma once

#include <cstdint>

#include "platform/render/frame_plan.h"
#include "platform/render/render_list.h"
#include "platform/render/static_batcher.h"

namespace engine {

class Camera;

// Turns the listed drawing components into a FramePlan for one camera: camera and light
// matrices, fog, the merged scenery and the moving meshes, and the effect quads, of the layers
// the camera draws.
class FramePlanner {
public:
    // Fills `plan` (its buffers are reused from frame to frame). With no camera only the clear
    // colour is set and nothing is drawn. `viewHeightPixels` is how tall the picture drawn will
    // be, when not the camera's own target (a photograph's): it picks the meshes' cuts.
    void Plan(const RenderList& list, const Camera* camera, FramePlan& plan,
              float viewHeightPixels = 0.0f);

private:
    // The drawing components on the layers the mask lets through; the lights all stay.
    const RenderList& Culled(const RenderList& list, std::uint32_t mask);

    void AddShadows(const RenderList& list, FramePlan& plan);
    void AddLines(const RenderList& list, FramePlan& plan);
    void AddParticles(const RenderList& list, const Camera& camera, FramePlan& plan);

    StaticBatcher batcher_;
    RenderList culled_;
};

}  // namespace engine
