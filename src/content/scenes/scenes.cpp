/*
 * Registers the build's scenes with a world and starts a run at any one of them. LoadStartScene
 * prepares first and loads second, so a scene entered past consent finds its services already
 * there.
 */
#include "content/scenes/scenes.h"

#include "ads/ads_manager_wrapper.h"
#include "content/components/traced_names.h"
#include "content/scenes/ads_object.h"
#include "content/scenes/consent_scene.h"
#include "content/scenes/load_scene.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/render_demo_scene.h"
#include "content/scenes/ui_demo_scene.h"
#include "platform/runtime/world.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.TraceNames(TracedNames());
    world.scenes().Register(kConsentScene, kConsentSceneIndex, BuildConsentScene);
    world.scenes().Register(kLoadScene, kLoadSceneIndex, BuildLoadScene);
    world.scenes().Register(kMainScene, kMainSceneIndex, BuildMainScene);
    world.scenes().Register(kUiDemoScene, kUiDemoBuildIndex, BuildUiDemoScene);
    world.scenes().Register(kRenderDemoScene, 102, BuildRenderDemoScene);
}

void PrepareStartAt(const std::string& scene) {
    // Other scenes need no preparation here and leave at once.
    if (scene != kLoadScene && scene != kMainScene)
        return;
    // BuildRunServices may return null, in which case there is no ad manager to initialise.
    if (game::AdsManagerWrapper* ads = BuildRunServices())
        ads->initialize(false);
}

void LoadStartScene(engine::World& world, const std::string& scene) {
    PrepareStartAt(scene);
    world.LoadScene(scene);
}

}  // namespace content
