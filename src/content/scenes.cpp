#include "content/scenes.h"

#include "content/main_scene.h"
#include "content/render_demo_scene.h"
#include "content/traced_names.h"
#include "content/ui_demo_scene.h"
#include "platform/runtime/world.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.TraceNames(TracedNames());
    world.scenes().Register(kMainScene, kMainSceneIndex, BuildMainScene);
    world.scenes().Register(kUiDemoScene, kUiDemoBuildIndex, BuildUiDemoScene);
    world.scenes().Register(kRenderDemoScene, 102, BuildRenderDemoScene);
}

}  // namespace content
