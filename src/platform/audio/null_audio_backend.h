#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/system/recent_list.h"

namespace engine {

// Plays nothing and remembers the recent one-shots, with the frame each came in; headless runs
// and machines without any sound output use it, and tests read its record. Only the latest
// kKept are sure to be there, so a long run does not grow with every sound.
class NullAudioBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr std::size_t kKept = 1024;

    explicit NullAudioBackend(std::function<std::uint64_t()> frameClock)
        : frameClock_(std::move(frameClock)) {}

    std::string_view name() const override { return "null"; }
    int sampleRate() const override { return kSampleRate; }
    void Play(SourceId source, const AudioClip& clip, SourceMix mix) override;
    void Remix(SourceId, SourceMix) override {}
    void Stop(SourceId) override {}
    std::span<const PlayedSound> played() const override { return played_.view(); }

private:
    std::function<std::uint64_t()> frameClock_;
    RecentList<PlayedSound> played_{kKept};
};

}  // namespace engine
