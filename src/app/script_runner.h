#pragma once

#include <functional>
#include <string>

#include "app/frames/script.h"
#include "platform/runtime/world.h"

namespace app {

// Plays a script against a World at 60 frames per game second (a `frames` line may give its own
// frame length), each line by its verb's row of the script table. Points of the script are on
// the 720x1280 reference screen with the origin at the top left; the pointer gets them in screen
// pixels with the origin at the bottom left, which is how `input` lines give them already. The
// script's start lines are the caller's to apply.
class ScriptRunner final : public ScriptPlayer {
public:
    // Writes the file; throws std::runtime_error naming it when it cannot. A run with none
    // skips its screenshot lines (headless without --render).
    using Screenshot = std::function<void(const std::string& file)>;
    // Runs one frame of the given seconds; headless runs step as fast as they can, a window
    // keeps pace.
    using Step = std::function<void(double dt)>;

    ScriptRunner(engine::World& world, Screenshot screenshot, Step step = {})
        : world_(world), screenshot_(std::move(screenshot)), step_(std::move(step)) {}

    // Empty when every line ran, or when a stop signal cut the script short; otherwise the
    // failure, naming the line.
    std::string Run(const Script& script);

    engine::World& world() override { return world_; }
    void Frames(int count, double dt) override;
    bool SaveScreenshot(const std::string& file) override;

private:
    engine::World& world_;
    Screenshot screenshot_;
    Step step_;
};

}  // namespace app
