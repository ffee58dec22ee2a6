#pragma once

#include <vector>

#include "game_base/engine_access.h"
#include "game_base/singleton.h"

namespace game {

// The start grid: where the racers are placed, and a start effect per bot.
class StartPosition : public Singleton<StartPosition> {
public:
    Ref<GameObject> playerPos;
    std::vector<Ref<GameObject>> ListBOTPos;
    std::vector<Ref<GameObject>> particles;

    void ShowParticles(int index);
};

}  // namespace game
