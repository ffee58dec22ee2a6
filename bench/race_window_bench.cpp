// A real race in a window: the main scene on level 3 with two bots, the player pulling and
// launching every two seconds, drawn and presented every frame with no cap on the frame rate.
// Needs a display: run it through scripts/race-fps, which provides one with Xvfb.
#include <benchmark/benchmark.h>

#include "platform/render/gl_api.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/window/window_events.h"
#include "scripted_race.h"
#include "window_frames.h"

namespace {

void RaceInAWindow(benchmark::State& state) {
    engine::WorldConfig config;
    config.seed = 7;
    config.headless = false;
    // The content first, then the window, as the game starts.
    bench_support::ScriptedRace race(config);
    auto surface = bench_support::OpenWindow(state);
    if (!surface)
        return;
    engine::WindowEvents events(*surface);
    engine::Renderer& renderer = race.world().GetSubsystem<engine::Renderer>();
    renderer.Attach(std::move(surface));
    if (!race.Start()) {
        state.SkipWithError("the race did not start");
        return;
    }
    bench_support::WindowFrames frames;
    for (auto _ : state) {
        if (!race.Racing()) {
            state.PauseTiming();
            const bool started = race.Start();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("a race did not start");
                break;
            }
        }
        const double start = bench_support::ThreadCpuMilliseconds();
        events.Pump(race.world());
        race.Frame();
        frames.Add(renderer.stats(), bench_support::ThreadCpuMilliseconds() - start);
    }
    frames.Report(state, renderer.stats());
}

BENCHMARK(RaceInAWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The floor of a window's frame: the same window, cleared and presented, nothing drawn.
void BareWindowFrame(benchmark::State& state) {
    auto surface = bench_support::OpenWindow(state);
    if (!surface)
        return;
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = bench_support::ThreadCpuMilliseconds();
        glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        surface->Present();
        cpu += bench_support::ThreadCpuMilliseconds() - start;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["frame_cpu_ms"] = cpu / frames;
}

BENCHMARK(BareWindowFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
