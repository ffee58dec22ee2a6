/*
 * Switches on one bot's start effect; at() throws for an unknown index.
 */
#include "core/start_position.h"

namespace game {

void StartPosition::ShowParticles(int index) {
    particles.at(static_cast<size_t>(index))->SetActive(true);
}

}  // namespace game
