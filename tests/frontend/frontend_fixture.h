#pragma once

#include <string>
#include <vector>

#include "frontend/sound_mn.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_fixture.h"

namespace testing_support {

// A screen canvas with the game's sound manager, so clicks can be heard in the trace.
class FrontendTest : public UiTest {
protected:
    FrontendTest() { MakeSoundManager(); }

    // A scene load takes the sound manager with it; a test that loads one makes another.
    void MakeSoundManager() {
        engine::GameObject& object = engine::CreateGameObject("SoundMN");
        auto& source = object.AddComponent<engine::AudioSource>();
        auto& sounds = object.AddComponent<game::SoundMN>();
        sounds.audioSource = source;
        for (auto [clip, name] : {std::pair{&game::SoundMN::click, "click"},
                                  std::pair{&game::SoundMN::selectSkin, "selectSkin"}}) {
            sounds.*clip =
                std::make_shared<engine::AudioClip>(name, 48000, 1, std::vector<float>{0.5f});
        }
    }

    // A 200 × 100 button centred at a point of the canvas.
    engine::Button& MakeButton(const std::string& name, glm::vec2 centre = {360, 640}) {
        engine::Button& button = engine::CreateButton(name, root, name);
        Place(button, centre, {200, 100});
        return button;
    }

    int Sounds(const std::string& clip) const {
        int count = 0;
        for (const auto& e : world->trace().EventsNamed("sound"))
            count += e["clip"] == clip;
        return count;
    }
    int RunningTweens() { return world->GetSubsystem<engine::TweenSystem>().ActiveCount(); }
};

}  // namespace testing_support
