/*
 * Plays one clip, picked by a pointer to a member of HazardClips, and stays silent for a bot or
 * when a singleton, the clip or the source is missing.
 */
#include "content/components/hazard_sounds.h"

#include "frontend/sound_mn.h"
#include "racers/player.h"

namespace content {

void HazardSounds::PlayFor(const game::Player& racer, engine::AudioClipRef HazardClips::*which) {
    if (racer.isBOT || !Instance || !game::SoundMN::Instance)
        return;
    const engine::AudioClipRef& clip = Instance->clips.*which;
    auto& source = game::SoundMN::Instance->audioSource;
    if (clip && source)
        source->PlayOneShot(*clip);
}

}  // namespace content
