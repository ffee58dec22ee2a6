/*
 * Ties scene names and indices to their builder functions, and sets up the run services when a run
 * skips the consent scene.
 */
#include "content/scenes.h"

#include "ads/ads_manager_wrapper.h"
#include "content/ads_object.h"
#include "content/consent_scene.h"
#include "content/load_scene.h"
#include "content/main_scene.h"
#include "content/render_demo_scene.h"
#include "content/traced_names.h"
#include "content/ui_demo_scene.h"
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
    // Any other scene, the consent scene and the demos included, returns here without the services
    // being built.
    if (scene != kLoadScene && scene != kMainScene)
        return;
    // `BuildRunServices` can return null, and then there is nothing to initialise here.
    if (game::AdsManagerWrapper* ads = BuildRunServices())
        ads->initialize(false);
}

}  // namespace content
