/*
 * Synthesises short sound effects from layered tones and bursts of noise. Each maker opens a track
 * at the given sample rate, adds its layers, and finishes the track into a named clip. The tracks
 * run slightly longer than their longest layer. The makers share no state, and MakeHazardClips
 * simply gathers their results.
 */
#include "content/art/hazard_clips.h"

#include "content/art/sound_synth.h"

namespace content {

namespace {
using namespace synth;

engine::AudioClipRef Bumper(int rate) {
    Track track(rate, 0.4);
    track.Add(Tone{.length = 0.38,
                   .freq = 180,
                   .endFreq = 520,
                   .attack = 0.003,
                   .decay = 0.14,
                   .vibratoHz = 18.0,
                   .vibratoDepth = 0.06,
                   .partials = kHollow});
    track.Add(Noise{.length = 0.02, .decay = 0.006, .gain = 0.4, .darkness = 0.6});
    return track.Finish("bumper", 0.8f);
}

engine::AudioClipRef Boost(int rate) {
    Track track(rate, 0.5);
    track.Add(Tone{.length = 0.46,
                   .freq = 260,
                   .endFreq = 1100,
                   .attack = 0.05,
                   .decay = 0.25,
                   .gain = 0.6,
                   .partials = kReed});
    track.Add(Noise{.length = 0.45, .decay = 0.18, .gain = 0.7, .darkness = 0.75});
    return track.Finish("boost", 0.7f);
}

engine::AudioClipRef Slick(int rate) {
    Track track(rate, 0.32);
    track.Add(Noise{.length = 0.3, .decay = 0.12, .gain = 0.8, .darkness = 0.25});
    track.Add(Tone{.length = 0.28,
                   .freq = 1500,
                   .endFreq = 700,
                   .attack = 0.01,
                   .decay = 0.1,
                   .gain = 0.35,
                   .partials = kPure});
    return track.Finish("slick", 0.55f);
}

engine::AudioClipRef Conveyor(int rate) {
    Track track(rate, 0.34);
    track.Add(Tone{
        .length = 0.32, .freq = 95, .attack = 0.02, .decay = 0.2, .gain = 0.5, .partials = kReed});
    // The clicks start at 0, 0.06, 0.12, 0.18 and 0.24 s. Each lasts 0.025 s, which leaves silence
    // between them, and the last ends at 0.265 s, inside the 0.34 s track.
    for (int i = 0; i < 5; ++i) {
        track.Add(
            Noise{.at = 0.06 * i, .length = 0.025, .decay = 0.008, .gain = 0.8, .darkness = 0.55});
    }
    return track.Finish("conveyor", 0.65f);
}

engine::AudioClipRef Arm(int rate) {
    Track track(rate, 0.45);
    // Two partials far from any harmonic series make it ring like metal.
    track.Add(Tone{.length = 0.42, .freq = 610, .attack = 0.001, .decay = 0.12, .partials = kBell});
    // 1567 / 610 is about 2.57, not a whole multiple. This upper partial decays twice as fast as
    // the lower one.
    track.Add(Tone{.length = 0.3, .freq = 1567, .attack = 0.001, .decay = 0.06, .gain = 0.5});
    track.Add(Noise{.length = 0.04, .decay = 0.01, .gain = 0.6, .darkness = 0.4});
    return track.Finish("arm", 0.75f);
}
}  // namespace

// The clips fill the struct by position and share one type, so swapping two calls would still
// compile but play the wrong sounds.
HazardClips MakeHazardClips(int sampleRate) {
    return {Bumper(sampleRate), Boost(sampleRate), Slick(sampleRate), Conveyor(sampleRate),
            Arm(sampleRate)};
}

}  // namespace content
