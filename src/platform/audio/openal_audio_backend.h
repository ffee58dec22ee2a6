#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace engine {

// Sound in the browser through emscripten's OpenAL, which plays on Web Audio: a pool of voices,
// each one-shot on a free one, so up to kVoices effects overlap. Clips become OpenAL buffers at
// their own rate once and are kept while the output is open. Browsers hold audio back until the
// player touches the page, so the output opens in the first gesture (ResumeAfterGesture, called
// from the input handlers); what plays before it is dropped, as nobody could have heard it.
class OpenAlAudioBackend final : public AudioBackend {
public:
    static constexpr int kVoices = 16;
    using Note = std::function<void(const std::string&)>;

    // Null, after one line to `note`, when the page has no audio at all.
    static std::unique_ptr<OpenAlAudioBackend> Open(const Note& note);
    // From inside a touch, mouse or key handler: opens the output the first time, and resumes it
    // if the browser suspended it.
    static void ResumeAfterGesture();

    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    std::string_view name() const override { return "openal"; }
    int sampleRate() const override { return rate_; }

    void Play(SourceId source, const AudioClip& clip, SourceMix mix) override;
    void Remix(SourceId source, SourceMix mix) override;
    void Stop(SourceId source) override;

private:
    struct Voice {
        unsigned id = 0;
        SourceId owner = 0;
    };
    struct Buffer {
        std::shared_ptr<const void> samples;
        unsigned id = 0;
    };

    explicit OpenAlAudioBackend(Note note);
    void OpenContext();
    bool Sounding(const Voice& voice) const;
    // 0 for an empty clip.
    unsigned BufferFor(const AudioClip& clip);

    Note note_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    int rate_;
    std::array<Voice, kVoices> voices_{};
    // Keyed by the clip's shared samples, which each entry keeps alive so the key stays unique.
    std::unordered_map<const void*, Buffer> buffers_;
};

}  // namespace engine
