// One headless frame of a real race: the main scene on a level with two bots, the player pulling
// and launching every two seconds while the bots probe and launch on their own. Beside it, the
// physics step alone (Bullet, its sync and the contact messages) as it ran inside those frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/physics/physics_world.h"
#include "platform/runtime/world.h"
#include "scripted_race.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetFrameUs = 20.0;
// A frame against the physics it steps: everything else a headless frame does on top.
constexpr double kTargetFrameToPhysics = 1.5;

// Subsystems run their fixed step in the order they were made: one made just before the physics
// and one just after bracket its step.
class PhysicsStepStart final : public engine::Subsystem {
public:
    explicit PhysicsStepStart(engine::World&) {}
    void OnFixedStep(double) override { started = Clock::now(); }
    Clock::time_point started;
};

class PhysicsStepEnd final : public engine::Subsystem {
public:
    explicit PhysicsStepEnd(engine::World& world)
        : start_(world.GetSubsystem<PhysicsStepStart>()) {}
    void OnFixedStep(double) override {
        if (!counting)
            return;
        seconds += std::chrono::duration<double>(Clock::now() - start_.started).count();
        ++steps;
    }
    bool counting = false;
    double seconds = 0.0;
    int steps = 0;

private:
    PhysicsStepStart& start_;
};

void BM_RacingFrame(benchmark::State& state) {
    engine::WorldConfig config;
    config.seed = 7;
    PhysicsStepEnd* stopwatch = nullptr;
    bench_support::ScriptedRace race(config, [&](engine::World& world) {
        world.GetSubsystem<PhysicsStepStart>();
        world.GetSubsystem<engine::PhysicsWorld>();
        stopwatch = &world.GetSubsystem<PhysicsStepEnd>();
    });
    if (!race.Start()) {
        state.SkipWithError("the race did not start");
        return;
    }
    stopwatch->counting = true;
    std::int64_t frames = 0;
    double frameSeconds = 0.0;
    for (auto _ : state) {
        if (!race.Racing()) {
            state.PauseTiming();
            stopwatch->counting = false;
            if (!race.Start()) {
                state.SkipWithError("a race did not start");
                break;
            }
            stopwatch->counting = true;
            state.ResumeTiming();
        }
        const Clock::time_point start = Clock::now();
        race.Frame();
        frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        ++frames;
    }
    const PhysicsStepEnd& watch = *stopwatch;
    state.counters["physics_step_us"] = watch.steps ? watch.seconds * 1e6 / watch.steps : 0.0;
    const double physicsPerFrame = watch.seconds * 1e6 / static_cast<double>(frames);
    const double frameUs = frameSeconds * 1e6 / static_cast<double>(frames);
    state.counters["physics_per_frame_us"] = physicsPerFrame;
    state.counters["target_frame_us"] = kTargetFrameUs;
    state.counters["frame_to_physics"] = physicsPerFrame > 0.0 ? frameUs / physicsPerFrame : 0.0;
    state.counters["target_ratio"] = kTargetFrameToPhysics;
}
BENCHMARK(BM_RacingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
