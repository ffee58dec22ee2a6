#include "content/art/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace content::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

void Track::Add(const Tone& tone) {
    double phase = 0.0;
    ForEachSample(tone.at, tone.length, [&](size_t i, double t) {
        double progress = t / tone.length;
        double freq = tone.endFreq > 0.0 ? tone.freq * std::pow(tone.endFreq / tone.freq, progress)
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
        samples_[i] += static_cast<float>(tone.gain *
                                          Envelope(t, tone.length, tone.attack, tone.decay) * wave);
    });
}

void Track::Add(const Noise& noise) {
    double smoothed = 0.0;
    ForEachSample(noise.at, noise.length, [&](size_t i, double t) {
        smoothed += (1.0 - noise.darkness) * (NextNoise() - smoothed);
        samples_[i] += static_cast<float>(noise.gain *
                                          Envelope(t, noise.length, 0.001, noise.decay) * smoothed);
    });
}

engine::AudioClipRef Track::Finish(std::string name, float peak) {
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

// Rises over the attack, falls exponentially, and closes over the last fifth (at most 40 ms)
// so that a sound cut off while still loud fades rather than clicks.
double Track::Envelope(double t, double length, double attack, double decay) {
    const double release = std::min(0.04, 0.2 * length);
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    double remaining = length - t;
    if (remaining < release)
        level *= std::max(0.0, remaining / release);
    return level;
}

template <class F>
void Track::ForEachSample(double at, double length, F&& sample) {
    size_t first = static_cast<size_t>(at * rate_);
    size_t count = static_cast<size_t>(length * rate_);
    size_t last = std::min(samples_.size(), first + count);
    for (size_t i = first; i < last; ++i) {
        sample(i, static_cast<double>(i - first) / rate_);
    }
}

// A fixed sequence, so every start sounds the same and the game's random stream is untouched.
double Track::NextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<double>(noiseState_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

}  // namespace content::synth
