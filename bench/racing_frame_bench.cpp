// One headless frame of a real race: the main scene on a level with two bots, the player pulling
// and launching every two seconds while the bots probe and launch on their own. Beside it, from
// the World's frame profile, the physics step alone (Bullet, its sync and the contact messages)
// as it ran inside those frames, and the other phases that cost the most.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/runtime/world.h"
#include "scripted_race.h"

namespace {

constexpr double kTargetFrameUs = 20.0;

// Each phase of the measured frames, summed from the World's frame profile.
struct PhaseSums {
    std::array<double, engine::kFramePhases> seconds{};
    void Add(const engine::FrameProfile& profile) {
        for (std::size_t i = 0; i < engine::kFramePhases; ++i)
            seconds[i] += profile.phase(static_cast<engine::FramePhase>(i)).lastSeconds;
    }
    double operator[](engine::FramePhase phase) const {
        return seconds[static_cast<std::size_t>(phase)];
    }
};

void BM_RacingFrame(benchmark::State& state) {
    engine::WorldConfig config;
    config.seed = 7;
    bench_support::ScriptedRace race(config);
    if (!race.Start()) {
        state.SkipWithError("the race did not start");
        return;
    }
    engine::World& world = race.world();
    world.profile().SetEnabled(true);
    PhaseSums sums;
    std::int64_t frames = 0;
    double fixedSteps = 0.0;
    for (auto _ : state) {
        if (!race.Racing()) {
            state.PauseTiming();
            if (!race.Start()) {
                state.SkipWithError("a race did not start");
                break;
            }
            state.ResumeTiming();
        }
        const double fixedBefore = world.time().fixedTime;
        race.Frame();
        fixedSteps += (world.time().fixedTime - fixedBefore) / world.time().fixedDeltaTime;
        sums.Add(world.profile());
        ++frames;
    }
    const double physics = sums[engine::FramePhase::kPhysics];
    state.counters["physics_step_us"] = fixedSteps > 0 ? physics * 1e6 / fixedSteps : 0.0;
    state.counters["physics_per_frame_us"] = physics * 1e6 / static_cast<double>(frames);
    for (engine::FramePhase phase : {engine::FramePhase::kUpdate, engine::FramePhase::kLateUpdate,
                                     engine::FramePhase::kRender}) {
        state.counters[std::string(engine::PhaseName(phase)) + "_us"] =
            sums[phase] * 1e6 / static_cast<double>(frames);
    }
    state.counters["target_frame_us"] = kTargetFrameUs;
}
BENCHMARK(BM_RacingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
