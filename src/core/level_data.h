#pragma once

#include <vector>

#include "game_base/engine_access.h"

namespace game {

// The level catalogue: the layouts in play order and how the stored level advances.
class LevelData {
public:
    std::vector<ObjectTemplate> ListLevel;
    int currLevel = 0;

    // The stored level, at least 1.
    int GetCurrenlevel() const;
    // The layout of the current level; past the last layout, the last one again.
    const ObjectTemplate& GetcurrLevelMap() const;
    // Stores the next level number, never more than the number of layouts.
    void UpdateCurrLevel();
};

}  // namespace game
