#include "app/headless_runner.h"

#include <cstdio>
#include <map>

#include "app/window_runner.h"
#include "app/world_setup.h"
#include "content/demo_scene.h"

namespace app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kDefaultSeconds = 5.0;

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
    world->LoadScene(scene);
    auto frames = static_cast<std::uint64_t>(effective.seconds.value_or(kDefaultSeconds) * 60.0 + 0.5);
    for (std::uint64_t f = 0; f < frames; ++f) world->Frame(kFrameSeconds);
    PrintSummary(*world, frames);
    return SaveRequestedScreenshot(*world, effective) ? 0 : 1;
}

}  // namespace app
