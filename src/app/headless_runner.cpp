/*
 * Carries a windowless run from its options to an exit code. The options become a plan, the world
 * is created inside a guard, its start is chosen and entered, and then the script, the autopilot
 * and any remaining frames play in that order on the same world. A bad plan or start returns 2 and
 * a failed script 3, while a stop request has a code of its own.
 */
#include "app/headless_runner.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "app/exit_saving.h"
#include "app/frames/frame_step.h"
#include "app/run_guard.h"
#include "app/run_outputs.h"
#include "app/run_plan.h"
#include "app/run_report.h"
#include "app/script_runner.h"
#include "app/stop_signals.h"
#include "app/tools/autopilot_run.h"
#include "app/window_runner.h"
#include "app/world_setup.h"
#include "platform/render/renderer.h"

namespace app {

namespace {
constexpr double kDefaultSeconds = 5.0;

// Script screenshots need a drawn frame, so only runs with --render take them.
ScriptRunner::Screenshot ScreenshotTaker(engine::World& world, bool rendering) {
    // With no taker, the script's screenshot lines are skipped and logged instead of failing.
    if (!rendering)
        return nullptr;
    // Holds the world by reference, so it must not outlive it.
    return [&world](const std::string& file) {
        world.GetSubsystem<engine::Renderer>().SaveScreenshot(file);
    };
}

// Plays the started run to its end and reports; returns the exit code.
int Play(engine::World& world, const RunPlan& plan) {
    const Options& effective = plan.options;
    if (plan.script) {
        std::string failure =
            ScriptRunner(world, ScreenshotTaker(world, effective.render)).Run(*plan.script);
        if (!failure.empty()) {
            std::fprintf(stderr, "swivel: the script failed at %s\n", failure.c_str());
            return SaveBeforeExit(world, 3);
        }
    }
    if (effective.autopilot) {
        tools::AutopilotRun run(*tools::StyleNamed(*effective.autopilot),
                                effective.seed.value_or(1));
        run.PlayHeadless(world, effective.seconds);
        run.Report(stdout);
    }
    // A script may end before the asked-for length; play on to it.
    double seconds =
        effective.seconds.value_or(plan.script || effective.autopilot ? 0.0 : kDefaultSeconds);
    // The target counts from the world's first frame, not from here. The default 5 s means 300
    // frames; after a script that ran 200, a request for 5 s plays 100 more, and after one that
    // ran 320, none.
    auto target = static_cast<std::uint64_t>(std::llround(seconds * 60.0));
    while (world.time().frameCount < target && !StopRequested())
        StepHeadlessFrame(world);
    // The world goes on the way out, flushing what it keeps.
    if (StopRequested())
        return SaveBeforeExit(world, StopExitCode());
    if (effective.demo)
        PrintRunReport(world, stdout);
    std::printf("ran %llu frames (%.2f s of game time) in %s\n",
                static_cast<unsigned long long>(world.time().frameCount), world.time().time,
                world.activeSceneName().c_str());
    if (effective.profile)
        PrintFrameProfile(world.profile(), stdout);
    return FinishRun(world, effective);
}
}  // namespace

int RunHeadless(const Options& options) {
    // Declared first, so it covers planning as well as play.
    StopSignals stopSignals;
    RunPlan plan = PlanRun(options);
    if (!plan.error.empty()) {
        std::fprintf(stderr, "swivel: %s\n", plan.error.c_str());
        return 2;
    }
    if (StopRequested())
        return StopExitCode();
    // Declared outside the lambda because GuardRun takes it too, while the lambda fills it in.
    std::unique_ptr<engine::World> world;
    return GuardRun(world, [&] {
        world = CreateWorld(plan.options);
        if (!world)
            return StopExitCode();
        if (plan.options.render)
            AttachOffscreenRenderer(*world);
        world->log().SetOutput(
            [](const std::string& line) { std::printf("  log: %s\n", line.c_str()); });
        // The start is checked before it is entered, so a bad one ends the run before any frame is
        // played.
        if (std::string error = ChooseStart(*world, plan); !error.empty()) {
            std::fprintf(stderr, "swivel: %s\n", error.c_str());
            return 2;
        }
        if (StopRequested())
            return StopExitCode();
        EnterStart(*world, plan);
        return Play(*world, plan);
    });
}

}  // namespace app
