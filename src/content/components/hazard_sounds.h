#pragma once

#include "content/art/hazard_clips.h"
#include "game_base/singleton.h"

namespace game {
class Player;
}

namespace content {

// Plays the hazards' sounds through the game's one sound source, so the sound setting mutes them
// as it mutes every other sound.
class HazardSounds : public game::Singleton<HazardSounds> {
public:
    HazardClips clips;

    // The sound of a hazard acting on this racer. Only the player's own racer is heard, as only
    // its own bumps are; without live sounds it does nothing.
    static void PlayFor(const game::Player& racer, engine::AudioClipRef HazardClips::*which);
};

}  // namespace content
