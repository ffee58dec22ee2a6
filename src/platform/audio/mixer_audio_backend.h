#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: every one-shot takes a free channel of its own, so up to kChannels
// effects overlap. Clips are converted to the output format once and kept while the output is open.
// Only one can be open at a time (the mixer is process-wide).
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 16;

    struct OutputFormat {
        int rate = 0;
        std::uint16_t sdlFormat = 0;
        int channels = 0;
    };
    using Note = std::function<void(const std::string&)>;

    // SDL's own choice (which honours SDL_AUDIODRIVER), then the dummy driver, which plays into
    // nothing but keeps the mixer running on machines without a sound card.
    static const std::vector<std::string>& DefaultDrivers();

    // Opens the first driver that works ("" lets SDL choose). If any had to be skipped, `note`
    // hears one line naming the failures and the driver in use; when none opens it hears one line
    // saying so and the result is null. SDL audio is meant to be started here: if other code
    // started it first, its driver stays whatever the list says.
    static std::unique_ptr<MixerAudioBackend> Open(std::span<const std::string> drivers,
                                                   const Note& note);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return name_; }
    int sampleRate() const override { return format_.rate; }
    const OutputFormat& format() const { return format_; }

    void Play(SourceId source, const AudioClip& clip, SourceMix mix) override;
    void Remix(SourceId source, SourceMix mix) override;
    void Stop(SourceId source) override;

    int SoundingChannels() const;
    // The gain (0..1) of each channel still sounding for the source, in channel order.
    std::vector<float> SoundingGains(SourceId source) const;

    // The clip's samples resampled, remixed and converted to the output format.
    static std::vector<std::uint8_t> Convert(const AudioClip& clip, const OutputFormat& format);

private:
    struct Converted {
        std::shared_ptr<const void> samples;
        std::vector<std::uint8_t> pcm;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, nullptr};
    };

    MixerAudioBackend(const std::string& driver, OutputFormat format);
    // Null for an empty clip.
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Owns(int channel, SourceId source) const;

    std::string name_;
    OutputFormat format_;
    std::array<SourceId, kChannels> owners_{};
    // Keyed by the clip's shared samples, which each entry keeps alive so the key stays unique.
    std::unordered_map<const void*, Converted> chunks_;
};

}  // namespace engine
