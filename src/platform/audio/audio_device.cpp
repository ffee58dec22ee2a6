/*
 * Chooses the sound output while the device is constructed, trying a real backend only for a world
 * that is not headless.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/null_audio_backend.h"
#include "platform/runtime/world.h"
#ifdef __EMSCRIPTEN__
#include "platform/audio/openal_audio_backend.h"
#else
#include "platform/audio/mixer_audio_backend.h"
#endif

namespace engine {

AudioDevice::AudioDevice(World& world) : Subsystem(SubsystemSlot::kAudio) {
    if (!world.config().headless) {
        auto note = [&world](const std::string& line) { world.log().Log(line); };
#ifdef __EMSCRIPTEN__
        output_ = OpenAlAudioBackend::Open(note);
#else
        output_ = MixerAudioBackend::Open(MixerAudioBackend::DefaultDrivers(), note);
#endif
    }
    // Covers both a headless world and a failed Open, so output() has a backend to dereference.
    if (!output_) {
        output_ = std::make_unique<NullAudioBackend>([&world] { return world.time().frameCount; });
    }
}

AudioDevice::~AudioDevice() = default;

}  // namespace engine
