// A real race in a window: the main scene on level 3 with two bots, the player pulling and
// launching every two seconds, drawn and presented every frame with no cap on the frame rate.
// Needs a display: run it through scripts/race-fps, which provides one with Xvfb.
#include <benchmark/benchmark.h>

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
        events.Pump(race.world());
        race.Frame();
        frames.Add(renderer.stats());
    }
    frames.Report(state, renderer.stats());
}

BENCHMARK(RaceInAWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
