/*
 * Records each play request with its mix and the frame frameClock_ reports then.
 */
#include "platform/audio/null_audio_backend.h"

namespace engine {

void NullAudioBackend::Play(SourceId source, const AudioClip& clip, SourceMix mix) {
    played_.push_back({clip.name(), source, mix.volume, mix.muted, frameClock_()});
}

}  // namespace engine
