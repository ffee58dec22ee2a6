#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

// Plays nothing and remembers every one-shot, with the frame it came in; headless runs and
// machines without any sound output use it, and tests read its record.
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 48000;

    explicit NullAudioBackend(std::function<std::uint64_t()> frameClock)
        : frameClock_(std::move(frameClock)) {}

    std::string_view name() const override { return "null"; }
    int sampleRate() const override { return kSampleRate; }
    void Play(SourceId source, const AudioClip& clip, SourceMix mix) override;
    void Remix(SourceId, SourceMix) override {}
    void Stop(SourceId) override {}
    std::span<const PlayedSound> played() const override { return played_; }

private:
    std::function<std::uint64_t()> frameClock_;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
