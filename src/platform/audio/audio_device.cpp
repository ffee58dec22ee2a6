#include "platform/audio/audio_device.h"

#include "platform/audio/mixer_audio_backend.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/runtime/world.h"

namespace engine {

AudioDevice::AudioDevice(World& world) {
    if (!world.config().headless) {
        output_ =
            MixerAudioBackend::Open(MixerAudioBackend::DefaultDrivers(),
                                    [&world](const std::string& line) { world.log().Log(line); });
    }
    if (!output_) {
        output_ = std::make_unique<NullAudioBackend>([&world] { return world.time().frameCount; });
    }
}

AudioDevice::~AudioDevice() = default;

}  // namespace engine
