#pragma once

#include "game_base/singleton.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace game {

// The game's sound effects: one source plays every clip, and its mute state is the player's
// sound setting. Any code may call the static plays; they do nothing without a live manager.
class SoundMN : public Singleton<SoundMN> {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipRef click;
    engine::AudioClipRef win;
    engine::AudioClipRef lose;
    engine::AudioClipRef collide;
    engine::AudioClipRef selectSkin;
    engine::AudioClipRef upGold;

    // Read: whether the source is muted. Set: applies at once and stores "mute" (0 muted, 1 on).
    bool Mute() const;
    void Mute(bool value);

    static void Click();
    static void Win();
    static void Lose();
    static void Collide();
    static void SelectSkin();
    static void IncreaseGold();

    void Start() override;

private:
    // Plays the clip of the live manager picked by `which`.
    static void PlayOn(engine::AudioClipRef SoundMN::*which);
    void Play(const engine::AudioClipRef& clip);
    void LoadVolumn();
};

}  // namespace game
