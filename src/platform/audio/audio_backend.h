#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace engine {

// Which source a sound belongs to: the source component's instance id.
using SourceId = std::uint64_t;

// A source's settings as they apply to every sound it plays.
struct SourceMix {
    float volume = 1.0f;
    bool muted = false;

    // A muted source still plays, silently, so unmuting mid-sound brings it back.
    float Gain() const { return muted ? 0.0f : volume; }
};

// One one-shot as an output received it.
struct PlayedSound {
    std::string clip;
    SourceId source = 0;
    float volume = 1.0f;
    bool muted = false;
    std::uint64_t frame = 0;
};

// Where the audio device sends sounds: a real mixer, or the recorder used by headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Clips made for this output should use this rate; others are converted.
    virtual int sampleRate() const = 0;

    // Starts the clip over whatever else is sounding.
    virtual void Play(SourceId source, const AudioClip& clip, SourceMix mix) = 0;
    // Applies changed settings to the source's sounds still playing.
    virtual void Remix(SourceId source, SourceMix mix) = 0;
    virtual void Stop(SourceId source) = 0;

    // What was played, for outputs that keep a record; empty otherwise.
    virtual std::span<const PlayedSound> played() const { return {}; }
};

}  // namespace engine
