#pragma once

#include <functional>
#include <string>

#include "app/script.h"
#include "platform/runtime/world.h"

namespace app {

// Plays a script against a World at 60 frames per game second. Points of the script are on the
// 720x1280 reference screen with the origin at the top left; the pointer gets them in screen
// pixels with the origin at the bottom left.
class ScriptRunner {
public:
    using Screenshot = std::function<bool(const std::string& file)>;
    // Runs one frame of 1/60 s; headless runs step as fast as they can, a window keeps pace.
    using Step = std::function<void()>;

    ScriptRunner(engine::World& world, Screenshot screenshot, Step step = {})
        : world_(world), screenshot_(std::move(screenshot)), step_(std::move(step)) {}

    // Empty when every line ran, or when a stop signal cut the script short; otherwise the
    // failure, naming the line.
    std::string Run(const Script& script);

private:
    std::string Do(const ScriptAction& action);
    void Frames(int count);
    glm::vec2 ToScreen(float x, float y) const;
    std::string Check(const ScriptAction& action);

    engine::World& world_;
    Screenshot screenshot_;
    Step step_;
};

}  // namespace app
