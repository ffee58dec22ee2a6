/*
 * Measures a thread's CPU time, opens the window to draw in, and turns sums over the timed frames
 * into averages. Report belongs after the timing loop, when the iteration count matches the frames
 * added.
 */
#include "window_frames.h"

#include <time.h>

namespace bench_support {

double ThreadCpuMilliseconds() {
    // 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

std::unique_ptr<engine::GlSurface> OpenWindow(benchmark::State& state) {
    engine::GlSurfaceOptions options;
    options.vsync = false;
    try {
        return engine::GlSurface::Open(options);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

void WindowFrames::Report(benchmark::State& state, const engine::RenderStats& last) const {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // A sum of 300 ms over 100 iterations reports 3 ms.
    state.counters["prepare_cpu_ms"] = prepare_ / frames;
    state.counters["render_cpu_ms"] = total_ / frames;
    state.counters["frame_cpu_ms"] = frame_ / frames;
    state.counters["draw_calls"] = last.drawCalls;
}

}  // namespace bench_support
