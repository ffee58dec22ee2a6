#include "app/start_scene.h"

#include <algorithm>

namespace app {

namespace {
// Presses the play button and pulls the chair straight back five times: enough to win the first
// level of a fresh install, and to watch the reward come in.
constexpr const char* kDemoScript = R"(wait 0.5
tap PlayButton
wait 0.3
drag 360 500 360 1270 0.6
wait 2.5
drag 360 500 360 1270 0.6
wait 2.5
drag 360 500 360 1270 0.6
wait 2.5
drag 360 500 360 1270 0.6
wait 2.5
drag 360 500 360 1270 0.6
wait 6
)";
}  // namespace

std::string StartScene(const engine::World& world, const Options& options) {
    const auto& scenes = world.scenes();
    if (options.scene)
        return scenes.Find(*options.scene) ? *options.scene : "";
    const auto& all = scenes.all();
    auto first = std::min_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.buildIndex < b.buildIndex;
    });
    return first == all.end() ? "" : first->name;
}

StartScript LoadStartScript(const Options& options) {
    if (options.scriptFile) {
        ScriptParse parsed = LoadScript(*options.scriptFile);
        return {parsed.script, parsed.error};
    }
    if (options.demo) {
        ScriptParse parsed = ParseScript(kDemoScript);
        return {parsed.script, parsed.error};
    }
    return {};
}

}  // namespace app
