/*
 * Keeps one mix per source and hands it to the output of the world's AudioDevice under
 * InstanceId(): a new sound starts with the current mix, and a mute or volume change sends the mix
 * again for sounds already started.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/runtime/world.h"

namespace engine {

void AudioSource::SetMute(bool value) {
    mix_.muted = value;
    Remix();
}

void AudioSource::SetVolume(float value) {
    mix_.volume = std::clamp(value, 0.0f, 1.0f);
    Remix();
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    World& world = World::Current();
    world.trace().Emit("sound", {{"clip", clip.name()}, {"muted", mix_.muted}});
    world.GetSubsystem<AudioDevice>().output().Play(InstanceId(), clip, mix_);
}

void AudioSource::OnDestroy() {
    // A lookup that may find nothing, since a source can be destroyed without a device.
    if (auto* device = World::Current().FindSubsystem<AudioDevice>()) {
        device->output().Stop(InstanceId());
    }
}

// With no device yet nothing of ours is playing, so there is nothing to change.
void AudioSource::Remix() {
    if (auto* device = World::Current().FindSubsystem<AudioDevice>()) {
        device->output().Remix(InstanceId(), mix_);
    }
}

}  // namespace engine
