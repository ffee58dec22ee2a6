// What the game thread pays per analytics call: the disk is the writer thread's business, so a
// file-backed LogEvent should cost about what a memory-only one does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/runtime/world.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/main_thread_queue.h"

namespace {

constexpr int kEvents = 100000;

void LogEvents(benchmark::State& state, bool onDisk) {
    std::string folder = (std::filesystem::temp_directory_path() / "swivel-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temp folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::WorldConfig config;
            if (onDisk)
                config.dataFolder = folder;
            engine::World world(config);
            auto& sdk = world.GetSubsystem<engine::AnalyticsSdk>();
            sdk.SetAnalyticsCollectionEnabled(true);
            state.ResumeTiming();
            for (int i = 0; i < kEvents; ++i)
                sdk.LogEvent("Level_7_Started", "attempt", i);
            state.PauseTiming();
        }  // the writer drains here, outside the timing
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
    std::filesystem::remove_all(folder);
}

void BM_LogEventInMemory(benchmark::State& state) {
    LogEvents(state, false);
}
void BM_LogEventToDisk(benchmark::State& state) {
    LogEvents(state, true);
}
BENCHMARK(BM_LogEventInMemory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LogEventToDisk)->Unit(benchmark::kMillisecond)->Iterations(5);

// A worker posting and the game thread pumping a frame's worth of tasks.
void BM_QueuePostAndPump(benchmark::State& state) {
    engine::World world;
    auto& queue = world.GetSubsystem<engine::MainThreadQueue>();
    const int batch = static_cast<int>(state.range(0));
    int ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            queue.Post([&ran] { ++ran; });
        queue.OnFrameStart();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_QueuePostAndPump)->Arg(1)->Arg(64);

}  // namespace
