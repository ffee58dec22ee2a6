// The renderer on a level-sized scene: 720x1280, 150 static boxes, three racers, fog, 40 UI quads
// and text. Reports frames a second (whole frames, presenting included), the main thread's CPU
// milliseconds a frame in our render code (preparing, and preparing plus the GL calls with the
// driver's work inside them), and the draw calls. Needs a display: run it through
// scripts/render-bench, which provides one with Xvfb.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/render_demo_scene.h"
#include "content/scenes.h"
#include "platform/render/gl_surface.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"

namespace {

void RenderDemoFrame(benchmark::State& state) {
    engine::WorldConfig config;
    config.seed = 1;
    config.headless = false;
    auto world = std::make_unique<engine::World>(config);
    engine::GlSurfaceOptions options;
    options.vsync = false;
    try {
        world->GetSubsystem<engine::Renderer>().Attach(engine::GlSurface::Open(options));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    content::RegisterScenes(*world);
    world->LoadSceneNow(content::kRenderDemoScene);
    const engine::Renderer& renderer = world->GetSubsystem<engine::Renderer>();
    // The first frames compile shaders and fill the glyph atlases.
    for (int i = 0; i < 30; ++i)
        world->Frame(1.0 / 60.0);
    double prepare = 0.0, total = 0.0;
    for (auto _ : state) {
        world->Frame(1.0 / 60.0);
        prepare += renderer.stats().prepareMilliseconds;
        total += renderer.stats().cpuMilliseconds();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["prepare_cpu_ms"] = prepare / frames;
    state.counters["render_cpu_ms"] = total / frames;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}

BENCHMARK(RenderDemoFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
