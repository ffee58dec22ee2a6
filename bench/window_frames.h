#pragma once

// What the benchmarks of whole frames in a window share: opening the window, and the figures
// they report.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/render/gl_surface.h"
#include "platform/render/renderer.h"

namespace bench_support {

// A window with no vsync; null, with the benchmark skipped and the reason given, when none opens.
std::unique_ptr<engine::GlSurface> OpenWindow(benchmark::State& state);

// CPU milliseconds this thread has run.
double ThreadCpuMilliseconds();

// Adds up the renderer's figures over the timed frames and reports them: frames a second (whole
// frames, presenting included), the main thread's CPU milliseconds a frame in our render code
// (preparing, and preparing plus the GL calls with the driver's work inside them), the main
// thread's CPU milliseconds a whole frame (the game's frame, the drawing and the presenting),
// and the draw calls of the last frame.
class WindowFrames {
public:
    void Add(const engine::RenderStats& stats, double frameCpuMilliseconds) {
        prepare_ += stats.prepareMilliseconds;
        total_ += stats.cpuMilliseconds();
        frame_ += frameCpuMilliseconds;
    }
    void Report(benchmark::State& state, const engine::RenderStats& last) const;

private:
    double prepare_ = 0.0;
    double total_ = 0.0;
    double frame_ = 0.0;
};

}  // namespace bench_support
