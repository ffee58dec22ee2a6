#include "app/window_runner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/exit_saving.h"
#include "app/frame_pacer.h"
#include "app/run_guard.h"
#include "app/run_outputs.h"
#include "app/run_plan.h"
#include "app/run_report.h"
#include "app/script_runner.h"
#include "app/stop_signals.h"
#include "app/tools/autopilot_run.h"
#include "app/world_setup.h"
#include "platform/render/gl_surface.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"
#include "platform/window/window_events.h"

namespace app {

namespace {
using Clock = FramePacer::Clock;

// A run that played to its end: the profile asked for, then FinishRun.
int Finish(engine::World& world, const Options& options) {
    if (options.profile)
        PrintFrameProfile(world.profile(), stdout);
    return FinishRun(world, options);
}

int Run(const Options& options, std::unique_ptr<engine::World>& world) {
    RunPlan plan = PlanRun(options);
    if (!plan.error.empty()) {
        std::fprintf(stderr, "swivel: %s\n", plan.error.c_str());
        return 2;
    }
    const Options& effective = plan.options;
    if (StopRequested())
        return StopExitCode();
    // The world first: its content may photograph the catalogue in a GL context of its own, and
    // the window's context must be the current one once that is done.
    world = CreateWorld(effective);
    if (!world)
        return StopExitCode();
    if (std::string error = ChooseStart(*world, plan); !error.empty()) {
        std::fprintf(stderr, "swivel: %s\n", error.c_str());
        return 2;
    }
    engine::GlSurfaceOptions surfaceOptions;
    surfaceOptions.vsync = effective.fps != 0;
    std::unique_ptr<engine::GlSurface> surface = engine::GlSurface::Open(surfaceOptions);
    engine::GlSurface& window = *surface;
    engine::Renderer& renderer = world->GetSubsystem<engine::Renderer>();
    renderer.Attach(std::move(surface));
    if (StopRequested())
        return StopExitCode();
    EnterStart(*world, plan);

    engine::WindowEvents events(window);
    Clock::time_point last = Clock::now();
    // Vsync may or may not hold us back (Xvfb never does), so we keep our own pace too.
    FramePacer pacer(effective.fps, last);
    if (plan.script) {
        // A scripted window plays its frames at exactly 60 a second of game time, as headless
        // runs do, while the window shows them.
        bool open = true;
        ScriptRunner::Step step = [&](double dt) {
            open = open && events.Pump(*world);
            world->Frame(dt);
            std::this_thread::sleep_until(pacer.Next(Clock::now()));
        };
        ScriptRunner::Screenshot shot = [&](const std::string& file) {
            renderer.SaveScreenshot(file);
            std::printf("screenshot written to %s\n", file.c_str());
        };
        std::string failure = ScriptRunner(*world, shot, step).Run(*plan.script);
        if (StopRequested())
            return SaveBeforeExit(*world, StopExitCode());
        if (!failure.empty()) {
            std::fprintf(stderr, "swivel: the script failed at %s\n", failure.c_str());
            return SaveBeforeExit(*world, 3);
        }
        return Finish(*world, effective);
    }
    std::optional<tools::AutopilotRun> autopilot;
    if (effective.autopilot)
        autopilot.emplace(*tools::StyleNamed(*effective.autopilot), effective.seed.value_or(1));
    while (!StopRequested() && events.Pump(*world)) {
        Clock::time_point now = Clock::now();
        if (autopilot)
            autopilot->Act(*world);
        world->Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        if (effective.seconds && world->time().unscaledTime >= *effective.seconds)
            break;
        std::this_thread::sleep_until(pacer.Next(Clock::now()));
    }
    if (StopRequested())
        return SaveBeforeExit(*world, StopExitCode());
    return Finish(*world, effective);
}
}  // namespace

int RunWindowed(const Options& options) {
    StopSignals stopSignals;
    std::unique_ptr<engine::World> world;
    return GuardRun(world, [&] { return Run(options, world); });
}

void AttachOffscreenRenderer(engine::World& world) {
    engine::GlSurfaceOptions options;
    options.offscreen = true;
    options.vsync = false;
    world.GetSubsystem<engine::Renderer>().Attach(engine::GlSurface::Open(options));
}

}  // namespace app
