// Start-up as a whole process, timed from outside. Headless: the game binary started on the main
// scene, run for its first frame and ended, as a returning player's start would be (its data
// folder already holds a save); once on every core, once pinned to two (cores 0 and 1, as
// `taskset -c 0,1` would). In a window (needs a display: scripts/window-start gives one): the
// same start drawn in a window, and a window race's peak memory, each run in turn with the bare
// window of bench/floors, its floor. Each run is one process; the medians are the figures.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTargetAllCoresMs = 150.0;
constexpr double kTargetTwoCoresMs = 250.0;
// Against the bare window, in the same run.
constexpr double kTargetWindowStartRatio = 1.5;
constexpr double kTargetRaceMemoryRatio = 1.3;

struct Ran {
    bool ok = false;
    double ms = 0.0;      // from the start of the process to its end
    double peakMb = 0.0;  // its largest resident size
};

// Runs a program once with its output thrown away.
Ran RunOnce(std::vector<std::string> args, bool twoCores = false) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        if (twoCores) {
            cpu_set_t cores;
            CPU_ZERO(&cores);
            CPU_SET(0, &cores);
            CPU_SET(1, &cores);
            sched_setaffinity(0, sizeof(cores), &cores);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Ran ran;
    ran.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ran.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    ran.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ran;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A data folder of the benchmark's own, holding a save once the first run has made one.
class DataFolder {
public:
    DataFolder()
        : path_(fs::temp_directory_path() / ("swivel-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~DataFolder() { fs::remove_all(path_); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

std::vector<std::string> FirstFrame(const DataFolder& data, bool headless) {
    std::vector<std::string> args{SWIVEL_BINARY, "--scene",    "MainScene", "--seconds",
                                  "0.0167",      "--data-dir", data.path()};
    if (headless)
        args.insert(args.begin() + 1, "--headless");
    return args;
}

void BM_StartUpToFirstFrame(benchmark::State& state, bool twoCores) {
    const DataFolder data;
    // The first start makes the save; the ones timed find it there.
    if (!RunOnce(FirstFrame(data, true), twoCores).ok) {
        state.SkipWithError("the game did not start: run it by hand to see why");
        return;
    }
    std::vector<double> runs;
    double peakMb = 0.0;
    for (auto _ : state) {
        const Ran ran = RunOnce(FirstFrame(data, true), twoCores);
        if (!ran.ok) {
            state.SkipWithError("a start failed");
            break;
        }
        state.SetIterationTime(ran.ms / 1000.0);
        runs.push_back(ran.ms);
        peakMb = std::max(peakMb, ran.peakMb);
    }
    if (runs.empty())
        return;
    state.counters["median_ms"] = Median(runs);
    state.counters["peak_mb"] = peakMb;
    state.counters["target_ms"] = twoCores ? kTargetTwoCoresMs : kTargetAllCoresMs;
}
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, all_cores, false)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, two_cores, true)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

// The game and the bare window in turn, one pair an iteration, so the machine's drift falls on
// both alike: the game's and the floor's medians, and the median of the pairs' ratios.
struct Paired {
    std::vector<double> game, floor, ratios;
    void Report(benchmark::State& state, const char* unit, double target) const {
        state.counters[std::string("median_") + unit] = Median(game);
        state.counters[std::string("bare_window_") + unit] = Median(floor);
        state.counters["ratio"] = Median(ratios);
        state.counters["target_ratio"] = target;
    }
};

bool Windowed(benchmark::State& state) {
    if (!RunOnce({SWIVEL_BARE_WINDOW}).ok) {
        state.SkipWithError("no window opens here: run it through scripts/window-start");
        return false;
    }
    return true;
}

void BM_WindowStartUp(benchmark::State& state) {
    const DataFolder data;
    if (!Windowed(state))
        return;
    if (!RunOnce(FirstFrame(data, false)).ok) {
        state.SkipWithError("the game did not start in a window: run it by hand to see why");
        return;
    }
    Paired times, memory;
    for (auto _ : state) {
        const Ran game = RunOnce(FirstFrame(data, false));
        const Ran bare = RunOnce({SWIVEL_BARE_WINDOW});
        if (!game.ok || !bare.ok) {
            state.SkipWithError("a start failed");
            break;
        }
        state.SetIterationTime(game.ms / 1000.0);
        times.game.push_back(game.ms);
        times.floor.push_back(bare.ms);
        times.ratios.push_back(game.ms / bare.ms);
        memory.game.push_back(game.peakMb);
        memory.floor.push_back(bare.peakMb);
    }
    if (times.game.empty())
        return;
    times.Report(state, "ms", kTargetWindowStartRatio);
    state.counters["peak_mb"] = Median(memory.game);
    state.counters["bare_window_peak_mb"] = Median(memory.floor);
}
BENCHMARK(BM_WindowStartUp)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// A race in a window as the player sees it: level 3 with two bots, the autopilot playing, six
// seconds from the main scene's start.
void BM_WindowRacePeakMemory(benchmark::State& state) {
    const DataFolder data;
    if (!Windowed(state))
        return;
    const std::vector<std::string> race{SWIVEL_BINARY, "--scene",    "MainScene", "--set",
                                        "level=3",     "--seconds",  "6",         "--autopilot",
                                        "careful",     "--data-dir", data.path()};
    Paired memory;
    for (auto _ : state) {
        const Ran game = RunOnce(race);
        const Ran bare = RunOnce({SWIVEL_BARE_WINDOW});
        if (!game.ok || !bare.ok) {
            state.SkipWithError("a run failed");
            break;
        }
        state.SetIterationTime(game.ms / 1000.0);
        memory.game.push_back(game.peakMb);
        memory.floor.push_back(bare.peakMb);
        memory.ratios.push_back(game.peakMb / bare.peakMb);
    }
    if (!memory.game.empty())
        memory.Report(state, "peak_mb", kTargetRaceMemoryRatio);
}
BENCHMARK(BM_WindowRacePeakMemory)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
