#include "app/start_scene.h"

#include <algorithm>

#include "app/first_level_pulls.h"
#include "game_base/store_keys.h"

namespace app {

namespace {
// From launch: the terms answered on a fresh install, or the returning player's longer start;
// then the loading bar, and half a second of the menu.
constexpr const char* kDemoFirstRun = R"(wait 0.6
tap YesButton
wait 4.7
)";
constexpr const char* kDemoReturning = R"(wait 16.7
)";
// Straight into the main scene with --scene.
constexpr const char* kDemoMenu = R"(wait 0.5
)";
// Presses the play button and wins the first level of a fresh install, then watches the reward
// come in.
constexpr const char* kDemoRaceStart = R"(tap PlayButton
wait 0.3
)";
constexpr const char* kDemoRaceEnd = R"(wait 8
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

StartScript LoadScriptFile(const Options& options) {
    if (!options.scriptFile)
        return {};
    ScriptParse parsed = LoadScript(*options.scriptFile);
    return {parsed.script, parsed.error};
}

Script DemoScript(engine::World& world, const std::string& scene) {
    const char* start = kDemoMenu;
    if (const auto* first = world.scenes().Find(scene); first && first->buildIndex == 0) {
        start =
            world.store().GetInt(game::keys::TermsShown, 0) != 0 ? kDemoReturning : kDemoFirstRun;
    }
    return ParseScript(std::string(start) + kDemoRaceStart + kFirstLevelPulls + kDemoRaceEnd)
        .script.value();
}

}  // namespace app
