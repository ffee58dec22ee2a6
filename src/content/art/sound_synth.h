#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace content::synth {

// Relative strengths of the first four harmonics: the colour of a tone.
using Partials = std::array<double, 4>;
inline constexpr Partials kPure{1.0, 0.0, 0.0, 0.0};
inline constexpr Partials kBell{1.0, 0.45, 0.18, 0.06};
inline constexpr Partials kReed{1.0, 0.5, 0.28, 0.14};
inline constexpr Partials kHollow{1.0, 0.0, 0.22, 0.0};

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

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Scales the mix so its loudest sample is `peak`; throws std::logic_error if it is silent.
    engine::AudioClipRef Finish(std::string name, float peak);

private:
    static double Envelope(double t, double length, double attack, double decay);
    template <class F>
    void ForEachSample(double at, double length, F&& sample);
    double NextNoise();

    int rate_;
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x5eed;
};

}  // namespace content::synth
