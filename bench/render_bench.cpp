// The renderer on a level-sized scene: 720x1280, 150 static boxes, three racers, fog, 40 UI quads
// and text, with the figures of bench_support::WindowFrames. Needs a display: run it through
// scripts/render-bench, which provides one with Xvfb.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/scenes/render_demo_scene.h"
#include "content/scenes/scenes.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "window_frames.h"

namespace {

void RenderDemoFrame(benchmark::State& state) {
    engine::WorldConfig config;
    config.seed = 1;
    config.headless = false;
    auto world = std::make_unique<engine::World>(config);
    auto surface = bench_support::OpenWindow(state);
    if (!surface)
        return;
    world->GetSubsystem<engine::Renderer>().Attach(std::move(surface));
    content::RegisterScenes(*world);
    world->LoadSceneNow(content::kRenderDemoScene);
    const engine::Renderer& renderer = world->GetSubsystem<engine::Renderer>();
    // The first frames compile shaders and fill the glyph atlases.
    for (int i = 0; i < 30; ++i)
        world->Frame(1.0 / 60.0);
    bench_support::WindowFrames frames;
    for (auto _ : state) {
        const double start = bench_support::ThreadCpuMilliseconds();
        world->Frame(1.0 / 60.0);
        frames.Add(renderer.stats(), bench_support::ThreadCpuMilliseconds() - start);
    }
    frames.Report(state, renderer.stats());
}

BENCHMARK(RenderDemoFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
