#include "app/headless_runner.h"

#include <cstdio>
#include <optional>

#include "app/headless_step.h"
#include "app/script_runner.h"
#include "app/window_runner.h"
#include "platform/render/renderer.h"
#include "app/world_setup.h"
#include "content/demo_scene.h"

namespace app {

namespace {
constexpr double kDefaultSeconds = 5.0;

// Script screenshots need a drawn frame, so only runs with --render take them.
ScriptRunner::Screenshot ScreenshotTaker(engine::World& world, bool rendering) {
    if (!rendering) return nullptr;
    return [&world](const std::string& file) {
        try {
            world.GetSubsystem<engine::Renderer>().SaveScreenshot(file);
            return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "swivel: %s\n", error.what());
            return false;
        }
    };
}

void PrintSummary(engine::World& world, std::uint64_t frames) {
    std::printf("ran %llu frames (%.2f s of game time); scene %s\n",
                static_cast<unsigned long long>(frames), world.time().time,
                world.activeSceneName().c_str());
}
}  // namespace

int RunHeadless(const Options& options) {
    Options effective = options;
    if (effective.demo) {
        effective.scene = effective.scene.value_or(content::kDemoScene);
        effective.developmentRun = true;
    }
    std::unique_ptr<engine::World> world;
    try {
        world = CreateWorld(effective);
        if (effective.render)
            AttachOffscreenRenderer(*world);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "swivel: %s\n", error.what());
        return 1;
    }
    world->log().SetOutput([](const std::string& line) { std::printf("  %s\n", line.c_str()); });
    std::string scene = effective.scene.value_or(content::kDemoScene);
    if (!world->scenes().Find(scene)) {
        std::fprintf(stderr, "swivel: no scene named %s\n", scene.c_str());
        return 2;
    }
    std::optional<Script> script;
    if (effective.scriptFile) {
        ScriptParse parsed = LoadScript(*effective.scriptFile);
        if (!parsed.script) {
            std::fprintf(stderr, "swivel: %s\n", parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.script);
    }
    world->LoadScene(scene);
    if (script) {
        std::string failure = ScriptRunner(*world, ScreenshotTaker(*world, effective.render)).Run(*script);
        if (!failure.empty()) {
            std::fprintf(stderr, "swivel: script %s failed at %s\n", effective.scriptFile->c_str(),
                         failure.c_str());
            return 3;
        }
    }
    // A script may end before the asked-for length; play on to it.
    double seconds = effective.seconds.value_or(script ? 0.0 : kDefaultSeconds);
    auto target = static_cast<std::uint64_t>(seconds * 60.0 + 0.5);
    while (world->time().frameCount < target) StepHeadlessFrame(*world);
    PrintSummary(*world, world->time().frameCount);
    return SaveRequestedScreenshot(*world, effective) ? 0 : 1;
}

}  // namespace app
