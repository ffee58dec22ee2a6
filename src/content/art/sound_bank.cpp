/*
 * Synthesises the game's short effects in code and hands them over as clips. Each effect function
 * opens a Track of fixed length, adds tones and noise at their start times, and calls Finish,
 * which scales the mix to the given peak. Gains therefore only balance the layers within one
 * sound, while the peak sets its loudness against the others. MakeSoundBank runs them all once,
 * and AssignTo passes the six effects on.
 */
#include "content/art/sound_bank.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "content/art/sound_synth.h"
#include "frontend/sound_mn.h"

namespace content {

namespace {
using namespace synth;

// Equal-tempered pitches used below.
constexpr double kE4 = 329.63, kF4 = 349.23, kFs4 = 369.99, kG4 = 392.00, kEb4 = 311.13;
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00, kB5 = 987.77;
constexpr double kC6 = 1046.50, kE6 = 1318.51;

engine::AudioClipRef Click(int rate) {
    Track track(rate, 0.05);
    // The pitch glides by equal ratios, not equal steps, so halfway from 1800 to 1200 it is near
    // 1470 Hz.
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
    // Notes start 0.1 s apart but last 0.3 s, so they ring into each other and into the closing
    // pair at 0.3 s.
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
        // Each step ends 10 ms before the next begins, which keeps the notes apart.
        track.Add(Tone{.at = 0.2 * static_cast<double>(i),
                       .length = 0.19,
                       .freq = steps[i],
                       .attack = 0.015,
                       .decay = 0.3,
                       .gain = 0.8,
                       .partials = kReed});
    }
    // The last note slides down a semitone while wavering 1.2% either way, about two waves in its
    // 0.34 s.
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
    // High darkness lets each sample move only 8% of the way to the next random value, which
    // leaves a dull thud; the click's 0.2 moves 80% and stays crisp.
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
    // Starts 10 ms before the first note ends, while that one is already fading, so no gap is
    // heard.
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

// Passes on the six effects only; `hazards` stays with the bank.
void SoundBank::AssignTo(game::SoundMN& sounds) const {
    sounds.click = click;
    sounds.win = win;
    sounds.lose = lose;
    sounds.collide = collide;
    sounds.selectSkin = selectSkin;
    sounds.upGold = upGold;
}

SoundBank MakeSoundBank(int sampleRate) {
    // At 8000 Hz half the rate is 4000, well above the highest base pitch of the six effects (1800
    // in Click), so no tone loses its first partial.
    if (sampleRate < 8000) {
        throw std::invalid_argument("the sound bank needs a sample rate of at least 8000 Hz, not " +
                                    std::to_string(sampleRate));
    }
    // The values fill the struct by position, so they must keep its field order: the six effects
    // share one type, and a swapped pair would still compile.
    return {Click(sampleRate),          Win(sampleRate),        Lose(sampleRate),
            Collide(sampleRate),        SelectSkin(sampleRate), UpGold(sampleRate),
            MakeHazardClips(sampleRate)};
}

}  // namespace content
