// The cost of one fixed physics step: the same world through our layer and straight on Bullet,
// and the two side by side in one run with the ratio. Three worlds (physics_levels.h): a level
// as the game plays it; the reference workload against Bullet with its defaults; and the
// reference with a crowd of 192 racers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "physics_levels.h"

namespace {

using namespace physics_bench;

template <class Level>
void WarmUp(Level& level, const Workload& workload) {
    for (int i = 0; i < 2 * workload.relaunchEvery; ++i)
        level.Step();
}

void BM_PhysicsStepOurLayer(benchmark::State& state) {
    OurLevel level(kLevel);
    WarmUp(level, kLevel);
    for (auto _ : state)
        level.Step();
    state.counters["target_us"] = 50;
}
BENCHMARK(BM_PhysicsStepOurLayer)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRawBullet(benchmark::State& state) {
    RawLevel level(kLevel);
    WarmUp(level, kLevel);
    for (auto _ : state)
        level.Step();
    state.SetLabel("the yardstick: no target");
}
BENCHMARK(BM_PhysicsStepRawBullet)->Unit(benchmark::kMicrosecond);

// Both worlds in the same run, in alternating blocks of steps; medians of the block times keep a
// busy machine's hiccups out of the ratio.
void SideBySide(benchmark::State& state, const Workload& workload, double targetRatio,
                double targetUs = 0) {
    constexpr int kBlock = 50;
    OurLevel ours(workload);
    RawLevel raw(workload);
    WarmUp(ours, workload);
    WarmUp(raw, workload);
    using Clock = std::chrono::steady_clock;
    std::vector<double> oursBlocks;
    std::vector<double> rawBlocks;
    auto timeBlock = [](auto& level) {
        auto start = Clock::now();
        for (int i = 0; i < kBlock; ++i)
            level.Step();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kBlock;
    };
    for (auto _ : state) {
        oursBlocks.push_back(timeBlock(ours));
        rawBlocks.push_back(timeBlock(raw));
    }
    auto median = [](std::vector<double> values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    double oursStep = median(oursBlocks);
    double rawStep = median(rawBlocks);
    state.counters["ours_us"] = oursStep;
    state.counters["raw_us"] = rawStep;
    state.counters["ratio"] = oursStep / rawStep;
    state.counters["target_ratio"] = targetRatio;
    if (targetUs > 0)
        state.counters["target_us"] = targetUs;
    // How far the two worlds' first racers have drifted apart: zero when both ran the same world.
    float drift = 0.0f;
    for (int i = 0; i < 3; ++i)
        drift += glm::length(ours.RacerPosition(i) - raw.RacerPosition(i));
    state.counters["drift"] = drift;
}

void BM_PhysicsStepSideBySide(benchmark::State& state) {
    SideBySide(state, kLevel, 1.25, 50);
}
BENCHMARK(BM_PhysicsStepSideBySide)->Unit(benchmark::kMicrosecond);

void BM_PhysicsReference(benchmark::State& state) {
    SideBySide(state, kReference, 1.0);
}
BENCHMARK(BM_PhysicsReference)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PhysicsReferenceCrowd(benchmark::State& state) {
    SideBySide(state, kCrowd, 1.15);
}
BENCHMARK(BM_PhysicsReferenceCrowd)->Unit(benchmark::kMillisecond)->MinTime(4.0);

}  // namespace
