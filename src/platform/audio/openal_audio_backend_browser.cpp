#include "platform/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
// Emscripten's OpenAL takes float samples as they are (AL_EXT_float32).
constexpr ALenum kMonoFloat32 = 0x10010;
constexpr ALenum kStereoFloat32 = 0x10011;

// The sample type picks the pair and the channel count picks within it: a Float32 clip with one
// channel gives kMonoFloat32.
ALenum FormatOf(const AudioClip& clip) {
    const bool mono = clip.channels() == 1;
    if (clip.format() == SampleFormat::Float32)
        return mono ? kMonoFloat32 : kStereoFloat32;
    return mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

// Web Audio is asked for at this rate, so the clips made before it opens already match.
constexpr int kRate = 48000;

// The one output of the page, which the input handlers open and resume.
OpenAlAudioBackend* pageOutput = nullptr;

// clang-format off
// Module.swivelAudio tells the page's test what state the output reached.
EM_JS(void, ResumeSuspendedAudio, (), {
    if (typeof AL === "undefined" || !AL.currentCtx) return;
    var audio = AL.currentCtx.audioCtx;
    var note = function() { Module.swivelAudio = audio.state; };
    if (audio.state === "suspended") audio.resume().then(note); else note();
});

EM_JS(int, PageHasWebAudio, (), {
    return (window.AudioContext || window.webkitAudioContext) ? 1 : 0;
});
// clang-format on
}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(const Note& note) {
    if (!PageHasWebAudio()) {
        note("Audio: the page has no Web Audio; the game goes on without sound");
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(note));
}

void OpenAlAudioBackend::ResumeAfterGesture() {
    if (pageOutput && !pageOutput->context_)
        pageOutput->OpenContext();
    ResumeSuspendedAudio();
}

OpenAlAudioBackend::OpenAlAudioBackend(Note note) : note_(std::move(note)), rate_(kRate) {
    pageOutput = this;
}

// Making the Web Audio context costs tens of milliseconds, and the browser would hold it
// suspended until a gesture anyway, so it is made in the first gesture instead of at start-up.
void OpenAlAudioBackend::OpenContext() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        note_("Audio: the page has no Web Audio; the game goes on without sound");
        pageOutput = nullptr;
        return;
    }
    const ALCint attributes[] = {ALC_FREQUENCY, kRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        note_("Audio: no OpenAL context; the game goes on without sound");
        pageOutput = nullptr;
        return;
    }
    device_ = device;
    context_ = context;
    for (Voice& voice : voices_)
        alGenSources(1, &voice.id);
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    if (pageOutput == this)
        pageOutput = nullptr;
    if (!context_)
        return;
    for (Voice& voice : voices_) {
        alSourceStop(voice.id);
        alDeleteSources(1, &voice.id);
    }
    for (auto& [key, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool OpenAlAudioBackend::Sounding(const Voice& voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

unsigned OpenAlAudioBackend::BufferFor(const AudioClip& clip) {
    std::shared_ptr<const void> samples = clip.SharedSamples();
    auto found = buffers_.find(samples.get());
    if (found != buffers_.end())
        return found->second.id;
    Buffer& entry = buffers_[samples.get()];
    entry.samples = std::move(samples);
    // An empty clip keeps buffer 0: nothing to play, and the entry answers the next request too.
    if (clip.frameCount() == 0)
        return 0;
    alGenBuffers(1, &entry.id);
    const auto bytes = clip.bytes();
    alBufferData(entry.id, FormatOf(clip), bytes.data(), static_cast<ALsizei>(bytes.size()),
                 clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &entry.id);
        buffers_.erase(entry.samples.get());
        throw std::runtime_error("OpenAL refused audio clip '" + clip.name() + "'");
    }
    return entry.id;
}

void OpenAlAudioBackend::Play(SourceId source, const AudioClip& clip, SourceMix mix) {
    // Before the first gesture nothing could be heard.
    if (!context_)
        return;
    const unsigned buffer = BufferFor(clip);
    if (buffer == 0)
        return;
    auto free = std::find_if(voices_.begin(), voices_.end(),
                             [this](const Voice& voice) { return !Sounding(voice); });
    // Every voice is busy: this effect is dropped and the ones playing carry on.
    if (free == voices_.end())
        return;
    alSourcei(free->id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(free->id, AL_GAIN, mix.Gain());
    alSourcePlay(free->id);
    free->owner = source;
}

void OpenAlAudioBackend::Remix(SourceId source, SourceMix mix) {
    if (!context_)
        return;
    for (const Voice& voice : voices_) {
        if (voice.owner == source && Sounding(voice))
            alSourcef(voice.id, AL_GAIN, mix.Gain());
    }
}

void OpenAlAudioBackend::Stop(SourceId source) {
    if (!context_)
        return;
    for (const Voice& voice : voices_) {
        if (voice.owner == source && Sounding(voice))
            alSourceStop(voice.id);
    }
}

}  // namespace engine
