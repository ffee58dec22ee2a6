#pragma once

#include "platform/audio/audio_clip.h"

namespace content {

// The hazards' sounds, synthesised at start beside the game's own; each lasts under a second.
struct HazardClips {
    engine::AudioClipRef bumper;    // a springy boing, rising
    engine::AudioClipRef boost;     // a whoosh that rises with the chair's speed
    engine::AudioClipRef slick;     // a bright, wet skid
    engine::AudioClipRef conveyor;  // a rattle of rollers over a low hum
    engine::AudioClipRef arm;       // a metal clank
};

HazardClips MakeHazardClips(int sampleRate);

}  // namespace content
