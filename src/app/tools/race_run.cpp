#include "app/tools/race_run.h"

#include "app/frames/headless_step.h"
#include "app/tools/autopilot_run.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "game_base/store_keys.h"
#include "platform/runtime/world.h"
#include "platform/sdk/ad_overlay.h"

namespace tools {

RaceResult PlayRace(const RaceSetup& setup) {
    engine::WorldConfig config;
    config.traceInMemory = true;
    config.seed = setup.seed;
    // Nobody watches a simulated race; what the autopilot looks at is laid out when it looks.
    config.unseen = true;
    engine::World world(config);
    app::PaceSdksByFrames(world);
    world.GetSubsystem<engine::AdOverlay>().SetClosing(engine::AdOverlay::Closing::WhenClosable);
    content::RegisterScenes(world);
    content::LoadRunContent();
    if (setup.layout)
        content::PlayInPlaceOf(setup.level, *setup.layout);
    else
        content::PlayShippedLayouts();
    // A fresh install plays the first level with no "level" stored.
    if (setup.level > 1)
        world.store().SetInt(game::keys::level, setup.level);
    // As a player reaches it: past the consent scene, with what that scene leaves behind.
    content::LoadStartScene(world, content::kMainScene);

    return AutopilotRun(setup.style, setup.seed)
        .PlayRace(world, setup.limitSeconds, setup.afterEachFrame);
}

}  // namespace tools
