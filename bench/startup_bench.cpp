// Start-up as a whole process, timed from outside (and its peak memory): the game binary started
// headless on the main scene, run for its first frame and ended, as a returning player's start
// would be (its data folder already holds a save). Once on every core, once pinned to two (cores 0
// and 1, as `taskset -c 0,1` would). Each run is one process; the median of the runs is the figure.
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

struct OneStart {
    double ms = -1;     // negative when the run did not end well
    double peakMb = 0;  // the process's largest resident set
};

// Runs the game once: the wall milliseconds from the start of the process to its end, and the
// memory it held at most.
OneStart TimeOneStart(const fs::path& dataDir, bool twoCores) {
    const std::string folder = dataDir.string();
    std::vector<std::string> args{SWIVEL_BINARY, "--headless", "--scene",    "MainScene",
                                  "--seconds",   "0.0167",     "--data-dir", folder};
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
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {ms, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void BM_StartUpToFirstFrame(benchmark::State& state, bool twoCores) {
    const fs::path dataDir =
        fs::temp_directory_path() / ("swivel-startup-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    // The first start makes the save; the ones timed find it there.
    if (TimeOneStart(dataDir, twoCores).ms < 0) {
        state.SkipWithError("the game did not start: run it by hand to see why");
        fs::remove_all(dataDir);
        return;
    }
    std::vector<double> runs;
    double peakMb = 0;
    for (auto _ : state) {
        const OneStart one = TimeOneStart(dataDir, twoCores);
        if (one.ms < 0) {
            state.SkipWithError("a start failed");
            break;
        }
        state.SetIterationTime(one.ms / 1000.0);
        runs.push_back(one.ms);
        peakMb = std::max(peakMb, one.peakMb);
    }
    fs::remove_all(dataDir);
    if (runs.empty())
        return;
    const auto middle = runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2);
    std::nth_element(runs.begin(), middle, runs.end());
    state.counters["median_ms"] = *middle;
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

}  // namespace
