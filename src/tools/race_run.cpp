#include "tools/race_run.h"

#include "app/headless_step.h"
#include "content/run_content.h"
#include "content/scenes.h"
#include "core/store_keys.h"
#include "platform/runtime/world.h"
#include "platform/sdk/ad_overlay.h"
#include "tools/autopilot_run.h"

namespace tools {

namespace {
// Before tap to play the menu waits; a player who never taps would never end either.
constexpr double kMenuLimitSeconds = 30;
}  // namespace

RaceResult PlayRace(const RaceSetup& setup) {
    engine::WorldConfig config;
    config.traceInMemory = true;
    config.seed = setup.seed;
    engine::World world(config);
    app::PaceSdksByFrames(world);
    world.GetSubsystem<engine::AdOverlay>().SetClosing(engine::AdOverlay::Closing::WhenClosable);
    content::RegisterScenes(world);
    content::LoadRunContent();
    // A fresh install plays the first level with no "level" stored.
    if (setup.level > 1)
        world.store().SetInt(game::keys::level, setup.level);
    world.LoadScene("MainScene");

    AutopilotRun run(setup.style, setup.seed);
    while (!run.watch().decided()) {
        run.Step(world);
        const double now = world.time().time;
        std::optional<double> started = run.watch().startedAt();
        if (started ? now - *started >= setup.limitSeconds : now >= kMenuLimitSeconds) {
            RaceResult result = run.watch().Result();
            result.seconds = started ? now - *started : 0.0;
            return result;
        }
    }
    return run.watch().Result();
}

}  // namespace tools
