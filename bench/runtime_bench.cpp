#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/engine.h"
#include "platform/runtime/world.h"
#include "platform/store/settings_store.h"

namespace {
using namespace engine;

class Busy : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
};

class Pulse : public Component {
public:
    void Start() override { StartRoutine(Beat()); }
    int beats = 0;

private:
    // Never finishes: it suspends at each NextFrame, so every Pulse keeps one routine for the
    // frame loop to resume.
    Routine Beat() {
        for (;;) {
            co_await NextFrame{};
            ++beats;
        }
    }
};

// One frame over 1,000 live components with Update and 100 running routines.
void BM_FrameOverhead(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i)
        CreateGameObject("busy").AddComponent<Busy>();
    for (int i = 0; i < 100; ++i)
        CreateGameObject("pulse").AddComponent<Pulse>();
    // One untimed frame keeps first-frame work out of the measurement.
    world.Frame(1.0 / 60.0);
    for (auto _ : state)
        world.Frame(1.0 / 60.0);
    state.SetLabel("1000 components + 100 routines");
    state.counters["target_us"] = 20;
}
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond);

// One settings write through to the SQLite file: a durable commit, synced to the disk, and now
// and then the journal folded back into the file. `slowest_us` is the dearest single write, fold
// included.
void BM_SettingsWrite(benchmark::State& state) {
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    fs::path folder = fs::temp_directory_path() / ("swivel-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    Clock::duration slowest{};
    {
        SettingsStore store(folder / "settings.sqlite", nullptr);
        int value = 0;
        for (auto _ : state) {
            const Clock::time_point started = Clock::now();
            store.SetInt("gold", ++value);
            slowest = std::max(slowest, Clock::now() - started);
        }
    }
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(slowest).count();
    state.counters["target_us"] = 1000;
    fs::remove_all(folder);
}
BENCHMARK(BM_SettingsWrite)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
