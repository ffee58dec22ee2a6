/*
 * Converts each clip once into the format the mixer really opened with, then plays it on the first
 * idle channel. Open walks the driver list through TryOpen and builds the one instance, guarded by
 * mixerOpen. owners_ remembers which source last started a channel, and Remix, Stop and
 * SoundingGains reach a source's sounds through it. Chunks point into memory held in chunks_, so
 * sounds are halted before that map is emptied, and the mixer closes after that.
 */
#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {
// Set by the constructor and cleared at the end of the destructor, so Open can refuse a second
// instance until the first has fully shut down.
bool mixerOpen = false;

// What we ask for; SDL may hand back something else, which Convert then targets.
constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
// About 21 ms at 48 kHz: short enough that a click feels immediate.
constexpr int kBufferFrames = 1024;

// Scales to the mixer's 0..128 range and rounds to the nearest step: a gain of 0.3 gives 38.4, so
// 38.
int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string DriverLabel(const std::string& driver) {
    return driver.empty() ? "default driver" : "driver '" + driver + "'";
}

void Append(std::string& failures, const std::string& driver, const char* error) {
    if (!failures.empty())
        failures += "; ";
    failures += DriverLabel(driver) + ": " + error;
}

// Starts SDL audio on one driver and opens the mixer on it; on failure leaves nothing running.
std::optional<MixerAudioBackend::OutputFormat> TryOpen(const std::string& driver,
                                                       std::string& failures) {
    if (driver.empty()) {
        // Clears an override left by an earlier attempt, which would otherwise still pick the
        // driver here.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Append(failures, driver, SDL_GetError());
        return std::nullopt;
    }
    if (Mix_OpenAudioDevice(kWantedRate, AUDIO_F32SYS, kWantedChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        Append(failures, driver, Mix_GetError());
        // The subsystem did start, so it is shut down again; otherwise the next attempt would find
        // audio running and keep this driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::nullopt;
    }
    MixerAudioBackend::OutputFormat format;
    // Any change was allowed above, so the format is read back from the mixer and not assumed to
    // match the request.
    Mix_QuerySpec(&format.rate, &format.sdlFormat, &format.channels);
    Mix_AllocateChannels(MixerAudioBackend::kChannels);
    return format;
}
}  // namespace

const std::vector<std::string>& MixerAudioBackend::DefaultDrivers() {
    static const std::vector<std::string> drivers{"", "dummy"};
    return drivers;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::span<const std::string> drivers,
                                                           const Note& note) {
    if (mixerOpen) {
        throw std::logic_error("the SDL mixer output is already open; only one may play at a time");
    }
    std::string failures;
    for (const std::string& driver : drivers) {
        if (auto format = TryOpen(driver, failures)) {
            std::string inUse = SDL_GetCurrentAudioDriver();
            if (!failures.empty()) {
                note("Audio: " + failures + "; playing through the " + inUse + " driver");
            }
            return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(inUse, *format));
        }
    }
    note("Audio: " + (failures.empty() ? std::string("no driver to try") : failures) +
         "; the game goes on without sound");
    return nullptr;
}

MixerAudioBackend::MixerAudioBackend(const std::string& driver, OutputFormat format)
    : name_("sdl_mixer:" + driver), format_(format) {
    mixerOpen = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playing channels read from chunk memory, so they stop before the chunks go; the chunks are
    // freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

void MixerAudioBackend::Play(SourceId source, const AudioClip& clip, SourceMix mix) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk)
        return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel))
            continue;
        // The volume goes on before the sound starts, so no buffer plays at the old level.
        Mix_Volume(channel, ToMixVolume(mix.Gain()));
        // Ownership changes only if the sound really started. A failed start is not retried on
        // another channel.
        if (Mix_PlayChannel(channel, chunk, 0) == channel)
            owners_[static_cast<size_t>(channel)] = source;
        return;
    }
    // Every channel is busy: this effect is dropped and the ones playing carry on.
}

void MixerAudioBackend::Remix(SourceId source, SourceMix mix) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(channel, source))
            Mix_Volume(channel, ToMixVolume(mix.Gain()));
    }
}

void MixerAudioBackend::Stop(SourceId source) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(channel, source))
            Mix_HaltChannel(channel);
    }
}

int MixerAudioBackend::SoundingChannels() const {
    return Mix_Playing(-1);
}

std::vector<float> MixerAudioBackend::SoundingGains(SourceId source) const {
    std::vector<float> gains;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(channel, source)) {
            // Passing -1 reads the volume without changing it. Gains come back in steps of 1/128:
            // 0.3 was stored as 38 and reads as 0.296875.
            gains.push_back(static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME);
        }
    }
    return gains;
}

bool MixerAudioBackend::Owns(int channel, SourceId source) const {
    // A finished channel keeps its old owner, so the owner alone does not prove the source still
    // sounds there.
    return owners_[static_cast<size_t>(channel)] == source && Mix_Playing(channel);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    std::shared_ptr<const void> samples = clip.SharedSamples();
    auto found = chunks_.find(samples.get());
    if (found != chunks_.end())
        return found->second.chunk.get();

    Converted& entry = chunks_[samples.get()];
    entry.samples = std::move(samples);
    entry.pcm = Convert(clip, format_);
    // An empty clip: nothing to play, and the empty entry answers the next request too.
    if (entry.pcm.empty())
        return nullptr;
    // The chunk borrows the pcm bytes without copying them, so pcm must not be resized or freed
    // while the chunk exists. Converted declares chunk after pcm, so the chunk is destroyed first.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
    if (!chunk) {
        // Without this, the entry left behind would make the next request look like one for an
        // empty clip.
        chunks_.erase(entry.samples.get());
        throw std::runtime_error("SDL_mixer refused audio clip '" + clip.name() +
                                 "': " + Mix_GetError());
    }
    entry.chunk = {chunk, Mix_FreeChunk};
    return chunk;
}

std::vector<std::uint8_t> MixerAudioBackend::Convert(const AudioClip& clip,
                                                     const OutputFormat& format) {
    const SDL_AudioFormat from =
        clip.format() == SampleFormat::Float32 ? AUDIO_F32SYS : AUDIO_S16SYS;
    std::span<const std::byte> in = clip.bytes();
    // The whole-buffer converter rather than SDL_AudioStream: in SDL 2.26 a flushed stream keeps
    // back the resampler's tail, which would cut the end off every resampled clip.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(clip.channels()), clip.sampleRate(),
                          format.sdlFormat, static_cast<Uint8>(format.channels), format.rate) < 0) {
        throw std::runtime_error("cannot convert audio clip '" + clip.name() +
                                 "' to the output format: " + SDL_GetError());
    }
    // SDL converts in place, so the buffer must hold the largest intermediate stage: 1000 input
    // bytes with a len_mult of 8 need 8000. The limit below is there because SDL's lengths are
    // ints.
    const size_t room = in.size() * static_cast<size_t>(std::max(cvt.len_mult, 1));
    if (room > static_cast<size_t>(INT_MAX)) {
        throw std::length_error("audio clip '" + clip.name() + "' is too long to convert");
    }
    std::vector<std::uint8_t> out(room);
    if (!in.empty())
        std::memcpy(out.data(), in.data(), in.size());
    if (cvt.needed == 0 || in.empty()) {
        out.resize(in.size());
        return out;
    }
    cvt.buf = out.data();
    cvt.len = static_cast<int>(in.size());
    if (SDL_ConvertAudio(&cvt) != 0) {
        throw std::runtime_error("cannot convert audio clip '" + clip.name() +
                                 "': " + SDL_GetError());
    }
    // len_cvt is the real converted length and can be shorter than the room; the leftover bytes
    // would otherwise play after the clip.
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return out;
}

}  // namespace engine
