#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/frames/headless_step.h"
#include "content/scenes/scenes.h"
#include "core/game_manager.h"
#include "frontend/button_animation.h"
#include "platform/input/pointer_input.h"
#include "platform/sdk/ad_overlay.h"
#include "platform/ui/ui_system.h"
#include "racers/player.h"
#include "racers/player_bot.h"
#include "support/world_fixture.h"

namespace testing_support {

// A headless World with the game's scenes, playing the main scene at 60 frames a second.
class GameHarness : public WorldTest {
protected:
    GameHarness() { Prepare(); }

    // Starts the app again, with its settings in `settingsFile` as a run with a data folder keeps
    // them.
    void RestartWith(const std::filesystem::path& settingsFile) {
        world.reset();
        engine::WorldConfig config;
        config.traceInMemory = true;
        config.seed = 1234;
        config.settingsFile = settingsFile;
        world = std::make_unique<engine::World>(config);
        Prepare();
    }

    // Writes the store (as a returning player's save would hold it), then loads the main scene
    // as a run started there does, with what the consent scene would have left; it is built on
    // the next frame.
    void StartMainScene(const std::map<std::string, int>& stored = {}) {
        for (const auto& [key, value] : stored)
            world->store().SetInt(key, value);
        content::PrepareStartAt("MainScene");
        world->LoadScene("MainScene");
        Frames(1);
        sceneStartFrame_ = Frame();
    }

    double SecondsSinceSceneStart() const {
        return static_cast<double>(Frame() - sceneStartFrame_) * kFrameSeconds;
    }

    // Runs frames until the condition holds; false when `maxSeconds` pass first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    bool IsActive(const std::string& name) const { return world->Find(name) != nullptr; }

    // Presses and releases on the element; on an animated button it also waits out the press,
    // so the button's action has run when it returns.
    void Tap(const std::string& name) {
        auto rect = engine::UI::ScreenRectOf(name);
        ASSERT_TRUE(rect) << "no active element " << name;
        engine::Ref<game::ButtonAnimation> animated(
            world->Find(name) ? world->Find(name)->GetComponent<game::ButtonAnimation>() : nullptr);
        Pointer().Press(rect->center());
        Frames(1);
        Pointer().Release(rect->center());
        Frames(1);
        if (animated)
            RunUntil([&] { return !animated || animated->btn->interactable; }, 1);
    }

    // A pull on the aim surface in screen pixels (origin bottom left), one step a frame.
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        Pointer().Press(from);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Pointer().Move(from +
                           (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Frames(1);
        }
        Pointer().Release(to);
        Frames(1);
    }

    engine::PointerInput& Pointer() { return world->GetSubsystem<engine::PointerInput>(); }
    game::GameManager& Manager() { return *game::GameManager::Instance.get(); }
    game::Player& Racer() { return *Manager().player; }

    std::vector<engine::Json> Events(const char* name) const {
        return world->trace().EventsNamed(name);
    }

private:
    void Prepare() {
        app::PaceSdksByFrames(*world);
        world->GetSubsystem<engine::AdOverlay>().SetClosing(
            engine::AdOverlay::Closing::WhenClosable);
        content::RegisterScenes(*world);
    }

    std::uint64_t sceneStartFrame_ = 0;
};

}  // namespace testing_support
