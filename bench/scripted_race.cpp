#include "scripted_race.h"

#include "app/frames/headless_step.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "core/game_manager.h"
#include "game_base/store_keys.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/ui_system.h"

namespace bench_support {

namespace {
// A pull of 36 frames, then the chair slides for the rest of two seconds.
constexpr int kPullFrames = 36;
constexpr int kLaunchEvery = 120;
constexpr int kLaunchesPerRace = 4;
}  // namespace

ScriptedRace::ScriptedRace(engine::WorldConfig config)
    : world_(std::make_unique<engine::World>(std::move(config))) {
    app::PaceSdksByFrames(*world_);
    content::RegisterScenes(*world_);
    content::LoadRunContent();
}

bool ScriptedRace::Start() {
    // A race may have ended in the middle of a pull.
    if (Pointer().held())
        Pointer().Release(Pointer().position());
    world_->store().SetInt(game::keys::level, 3);
    // With the ad manager and the logger a run started there has, made once.
    content::LoadStartScene(*world_, content::kMainScene);
    // The scene is built at the start of the next frame; until then the old one shows.
    app::StepHeadlessFrame(*world_);
    // The play button shows once the bots are on the grid, and takes a tap once it has grown
    // in: tap it now and then until the race is on.
    for (int i = 0; i < 900 && !Playing(); ++i) {
        auto button = engine::UI::ScreenRectOf("PlayButton");
        if (button && i % 10 == 0) {
            Pointer().Press(button->center());
            app::StepHeadlessFrame(*world_);
            Pointer().Release(button->center());
        }
        app::StepHeadlessFrame(*world_);
    }
    frame_ = 0;
    return Racing();
}

bool ScriptedRace::Racing() const {
    return Playing() && frame_ < kLaunchEvery * kLaunchesPerRace;
}

void ScriptedRace::Frame() {
    const int phase = frame_ % kLaunchEvery;
    const glm::vec2 from(360, 780), to(360, 10);
    if (phase == 0) {
        Pointer().Press(from);
    } else if (phase <= kPullFrames) {
        Pointer().Move(from + (to - from) * (static_cast<float>(phase) / kPullFrames));
    } else if (phase == kPullFrames + 1) {
        Pointer().Release(to);
    }
    app::StepHeadlessFrame(*world_);
    ++frame_;
}

bool ScriptedRace::Playing() {
    return game::GameManager::Instance &&
           game::GameManager::Instance->state == game::GameState::PLAYING;
}

engine::PointerInput& ScriptedRace::Pointer() {
    return world_->GetSubsystem<engine::PointerInput>();
}

}  // namespace bench_support
