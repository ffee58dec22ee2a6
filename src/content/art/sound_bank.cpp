#include "content/art/sound_bank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/sound_mn.h"

namespace content {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Relative strengths of the first four harmonics: the colour of a tone.
using Partials = std::array<double, 4>;
constexpr Partials kPure{1.0, 0.0, 0.0, 0.0};
constexpr Partials kBell{1.0, 0.45, 0.18, 0.06};
constexpr Partials kReed{1.0, 0.5, 0.28, 0.14};
constexpr Partials kHollow{1.0, 0.0, 0.22, 0.0};

struct Tone {
    double at = 0.0;      // start, seconds into the clip
    double length = 0.1;  // until its release ends
    double freq = 440.0;
    double endFreq = 0.0;  // 0: holds its pitch; otherwise glides there exponentially
    double attack = 0.004;
    double decay = 0.2;  // time constant of the fall after the attack
    double gain = 1.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
    Partials partials = kPure;
};

struct Noise {
    double at = 0.0;
    double length = 0.05;
    double decay = 0.02;
    double gain = 0.5;
    double darkness = 0.5;  // 0: white; towards 1: a one-pole low-pass closes in
};

// A mono buffer that tones and noise are mixed into, then levelled into a clip.
class Track {
public:
    Track(int sampleRate, double seconds)
        : rate_(sampleRate), samples_(static_cast<size_t>(seconds * sampleRate)) {}

    void Add(const Tone& tone) {
        double phase = 0.0;
        ForEachSample(tone.at, tone.length, [&](size_t i, double t) {
            double progress = t / tone.length;
            double freq = tone.endFreq > 0.0
                              ? tone.freq * std::pow(tone.endFreq / tone.freq, progress)
                              : tone.freq;
            freq *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
            phase += kTwoPi * freq / rate_;
            double wave = 0.0;
            for (size_t k = 0; k < tone.partials.size(); ++k) {
                double harmonic = static_cast<double>(k + 1);
                // Above half the rate a harmonic folds back as a harsh wrong pitch.
                if (harmonic * freq >= 0.5 * rate_)
                    break;
                wave += tone.partials[k] * std::sin(harmonic * phase);
            }
            samples_[i] += static_cast<float>(
                tone.gain * Envelope(t, tone.length, tone.attack, tone.decay) * wave);
        });
    }

    void Add(const Noise& noise) {
        double smoothed = 0.0;
        ForEachSample(noise.at, noise.length, [&](size_t i, double t) {
            smoothed += (1.0 - noise.darkness) * (NextNoise() - smoothed);
            samples_[i] += static_cast<float>(
                noise.gain * Envelope(t, noise.length, 0.001, noise.decay) * smoothed);
        });
    }

    engine::AudioClipRef Finish(std::string name, float peak) {
        float loudest = 0.0f;
        for (float s : samples_)
            loudest = std::max(loudest, std::fabs(s));
        if (loudest <= 0.0f)
            throw std::logic_error("sound '" + name + "' came out silent");
        for (float& s : samples_)
            s *= peak / loudest;
        // Ends exactly at rest, so nothing clicks when the clip stops.
        if (!samples_.empty())
            samples_.back() = 0.0f;
        return std::make_shared<engine::AudioClip>(std::move(name), rate_, 1, std::move(samples_));
    }

private:
    // Rises over the attack, falls exponentially, and closes over the last fifth (at most 40 ms)
    // so that a sound cut off while still loud fades rather than clicks.
    static double Envelope(double t, double length, double attack, double decay) {
        const double release = std::min(0.04, 0.2 * length);
        double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        double remaining = length - t;
        if (remaining < release)
            level *= std::max(0.0, remaining / release);
        return level;
    }

    template <class F>
    void ForEachSample(double at, double length, F&& sample) {
        size_t first = static_cast<size_t>(at * rate_);
        size_t count = static_cast<size_t>(length * rate_);
        size_t last = std::min(samples_.size(), first + count);
        for (size_t i = first; i < last; ++i) {
            sample(i, static_cast<double>(i - first) / rate_);
        }
    }

    // A fixed sequence, so every start sounds the same and the game's random stream is untouched.
    double NextNoise() {
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        return static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

    int rate_;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x5eed;
};

// Equal-tempered pitches used below.
constexpr double kE4 = 329.63, kF4 = 349.23, kFs4 = 369.99, kG4 = 392.00, kEb4 = 311.13;
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00, kB5 = 987.77;
constexpr double kC6 = 1046.50, kE6 = 1318.51;

engine::AudioClipRef Click(int rate) {
    Track track(rate, 0.05);
    track.Add(Tone{.length = 0.035,
                   .freq = 1800,
                   .endFreq = 1200,
                   .attack = 0.0008,
                   .decay = 0.008,
                   .partials = {1.0, 0.2, 0.0, 0.0}});
    track.Add(Noise{.length = 0.012, .decay = 0.003, .gain = 0.35, .darkness = 0.2});
    return track.Finish("click", 0.6f);
}

engine::AudioClipRef Win(int rate) {
    Track track(rate, 0.9);
    const double notes[] = {kC5, kE5, kG5};
    for (size_t i = 0; i < std::size(notes); ++i) {
        track.Add(Tone{.at = 0.1 * static_cast<double>(i),
                       .length = 0.3,
                       .freq = notes[i],
                       .decay = 0.12,
                       .gain = 0.7,
                       .partials = kBell});
    }
    track.Add(Tone{.at = 0.3, .length = 0.58, .freq = kC6, .decay = 0.18, .partials = kBell});
    track.Add(Tone{
        .at = 0.3, .length = 0.58, .freq = kG5, .decay = 0.18, .gain = 0.4, .partials = kBell});
    return track.Finish("win", 0.8f);
}

engine::AudioClipRef Lose(int rate) {
    Track track(rate, 0.95);
    const double steps[] = {kG4, kFs4, kF4};
    for (size_t i = 0; i < std::size(steps); ++i) {
        track.Add(Tone{.at = 0.2 * static_cast<double>(i),
                       .length = 0.19,
                       .freq = steps[i],
                       .attack = 0.015,
                       .decay = 0.3,
                       .gain = 0.8,
                       .partials = kReed});
    }
    track.Add(Tone{.at = 0.6,
                   .length = 0.34,
                   .freq = kE4,
                   .endFreq = kEb4,
                   .attack = 0.015,
                   .decay = 0.22,
                   .vibratoHz = 6.0,
                   .vibratoDepth = 0.012,
                   .partials = kReed});
    return track.Finish("lose", 0.7f);
}

engine::AudioClipRef Collide(int rate) {
    Track track(rate, 0.3);
    track.Add(Tone{.length = 0.28,
                   .freq = 150,
                   .endFreq = 45,
                   .attack = 0.002,
                   .decay = 0.07,
                   .partials = {1.0, 0.15, 0.0, 0.0}});
    track.Add(Noise{.length = 0.06, .decay = 0.02, .gain = 0.6, .darkness = 0.92});
    return track.Finish("collide", 0.85f);
}

engine::AudioClipRef SelectSkin(int rate) {
    Track track(rate, 0.16);
    track.Add(Tone{.length = 0.07,
                   .freq = kA5,
                   .attack = 0.002,
                   .decay = 0.05,
                   .gain = 0.8,
                   .partials = kHollow});
    track.Add(Tone{.at = 0.06,
                   .length = 0.095,
                   .freq = kE6,
                   .attack = 0.002,
                   .decay = 0.05,
                   .partials = kHollow});
    return track.Finish("selectSkin", 0.6f);
}

engine::AudioClipRef UpGold(int rate) {
    Track track(rate, 0.55);
    track.Add(Tone{.length = 0.08,
                   .freq = kB5,
                   .attack = 0.002,
                   .decay = 0.06,
                   .gain = 0.7,
                   .partials = kBell});
    track.Add(Tone{.at = 0.07,
                   .length = 0.47,
                   .freq = kE6,
                   .attack = 0.002,
                   .decay = 0.15,
                   .partials = kBell});
    return track.Finish("upGold", 0.7f);
}
}  // namespace

void SoundBank::AssignTo(game::SoundMN& sounds) const {
    sounds.click = click;
    sounds.win = win;
    sounds.lose = lose;
    sounds.collide = collide;
    sounds.selectSkin = selectSkin;
    sounds.upGold = upGold;
}

SoundBank MakeSoundBank(int sampleRate) {
    if (sampleRate < 8000) {
        throw std::invalid_argument("the sound bank needs a sample rate of at least 8000 Hz, not " +
                                    std::to_string(sampleRate));
    }
    return {Click(sampleRate),   Win(sampleRate),        Lose(sampleRate),
            Collide(sampleRate), SelectSkin(sampleRate), UpGold(sampleRate)};
}

}  // namespace content
