#include "platform/render/renderer.h"

#include <time.h>

#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/font_library.h"
#include "platform/render/font_set.h"
#include "platform/render/gl_backend.h"
#include "platform/render/gl_surface.h"
#include "platform/render/png_file.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"

namespace engine {

namespace {
// CPU time of this thread: what our render code costs, without time spent waiting.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}
}  // namespace

RenderList& CurrentRenderList() {
    return World::Current().GetSubsystem<Renderer>().list();
}

Renderer::Renderer(World& world) : Subsystem(SubsystemSlot::kRenderer), world_(world) {}

Renderer::~Renderer() {
    Detach();
}

void Renderer::Attach(std::unique_ptr<GlSurface> surface) {
    Detach();
    if (!surface)
        throw std::logic_error("Renderer::Attach needs a surface");
    surface_ = std::move(surface);
    try {
        backend_ = std::make_unique<GlBackend>();
    } catch (...) {
        surface_.reset();
        throw;
    }
    fonts_ = std::make_unique<FontLibrary>(world_.GetSubsystem<FontSet>());
    glm::ivec2 size = surface_->drawableSize();
    Screen::SetSize(size.x, size.y);
}

void Renderer::Detach() {
    // GL objects go while their context still exists, then the pictures they mirrored.
    backend_.reset();
    screenUi_.Clear();
    worldUi_.Clear();
    fonts_.reset();
    surface_.reset();
}

void Renderer::OnRender() {
    if (!backend_)
        return;
    const double start = ThreadMilliseconds();
    planner_.Plan(list_, Camera::main(), plan_);
    uiList_.canvases.clear();
    // The UI toolkit's hook is a subsystem of its own; a world without UI has none.
    if (UiFrame* ui = world_.FindSubsystem<UiFrame>(); ui && ui->collect)
        ui->collect(uiList_);
    UiMesher(*fonts_).Build(uiList_, screenUi_, worldUi_);
    const double prepared = ThreadMilliseconds();
    // Planned and drawn one camera at a time: a texture camera is a small view of a few models.
    int calls = 0;
    for (const Camera* camera : Camera::allCameras()) {
        if (!camera->targetTexture)
            continue;
        texturePlanner_.Plan(list_, camera, texturePlan_);
        calls += backend_->RenderToTexture(texturePlan_, camera->targetTexture);
    }
    drawnSize_ = surface_->drawableSize();
    stats_.drawCalls = calls + backend_->RenderToWindow(plan_, worldUi_, screenUi_, drawnSize_);
    stats_.prepareMilliseconds = prepared - start;
    stats_.submitMilliseconds = ThreadMilliseconds() - prepared;
    ++stats_.framesDrawn;
    surface_->Present();
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    if (!backend_ || stats_.framesDrawn == 0) {
        throw std::runtime_error("cannot save the screenshot " + file.string() +
                                 ": nothing has been drawn (no window, or headless without "
                                 "--render)");
    }
    // The window's buffers cannot be read back once presented, so the last frame is drawn again
    // from what it planned, into a target that can.
    backend_->Render(plan_, worldUi_, screenUi_, drawnSize_);
    glm::ivec2 size;
    const std::vector<std::uint8_t> rgb = backend_->ReadPixels(size);
    WritePng(file, rgb, size, "the screenshot");
}

FramePlan Renderer::PlanFrame() {
    FramePlan plan;
    planner_.Plan(list_, Camera::main(), plan);
    return plan;
}

FramePlan Renderer::PlanFrame(const Camera& camera) {
    FramePlan plan;
    texturePlanner_.Plan(list_, &camera, plan);
    return plan;
}

}  // namespace engine
