#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/object/component.h"

namespace engine {

// Plays one-shot clips that overlap whatever it is already playing. Mute and volume apply at
// once, to the sounds still playing too. Every one-shot is traced as `sound` {clip, muted},
// whatever the output.
class AudioSource : public Component {
public:
    bool mute() const { return mix_.muted; }
    void SetMute(bool value);
    float volume() const { return mix_.volume; }
    // Clamped to 0..1.
    void SetVolume(float value);

    void PlayOneShot(const AudioClip& clip);

    // The source's sounds end with it.
    void OnDestroy() override;

private:
    void Remix();

    SourceMix mix_;
};

}  // namespace engine
