#pragma once

#include "content/art/hazard_clips.h"
#include "platform/audio/audio_clip.h"

namespace game {
class SoundMN;
}

namespace content {

// The game's six effects and the hazards', synthesised at start as mono float clips; each lasts
// under a second.
struct SoundBank {
    engine::AudioClipRef click;       // a short tick for buttons and toggles
    engine::AudioClipRef win;         // a rising bell arpeggio
    engine::AudioClipRef lose;        // a falling, wavering phrase
    engine::AudioClipRef collide;     // a low thump with a puff of noise
    engine::AudioClipRef selectSkin;  // a two-note shop blip
    engine::AudioClipRef upGold;      // a bright two-note coin chime
    HazardClips hazards;

    // Puts each clip into the sound manager's field of the same purpose.
    void AssignTo(game::SoundMN& sounds) const;
};

// Clips at the output's rate (AudioDevice::output().sampleRate()), so nothing is resampled.
SoundBank MakeSoundBank(int sampleRate);

}  // namespace content
