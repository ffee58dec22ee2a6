/*
 * Turns the stored level number into a layout and moves it on after a win. Levels count from 1 and
 * the list from 0, so level 3 uses entry 2.
 */
#include "core/level_data.h"

#include <stdexcept>

#include "game_base/store_keys.h"

namespace game {

int LevelData::GetCurrenlevel() const {
    int stored = Store::GetInt(keys::level, 1);
    return stored <= 1 ? 1 : stored;
}

const ObjectTemplate& LevelData::GetcurrLevelMap() const {
    if (ListLevel.empty())
        throw std::logic_error("the level catalogue holds no layout");
    int n = GetCurrenlevel();
    int count = static_cast<int>(ListLevel.size());
    if (n > count)
        n = count;
    return ListLevel[static_cast<size_t>(n - 1)];
}

void LevelData::UpdateCurrLevel() {
    int count = static_cast<int>(ListLevel.size());
    // A stored 0 counts as level 1, so it advances to 2. With 10 layouts, 10 stays 10.
    int current = GetCurrenlevel();
    // Capping before the +1 keeps a huge stored value from overflowing.
    currLevel = current < count ? current + 1 : count;
    if (currLevel >= count)
        currLevel = count;
    Store::SetInt(keys::level, currLevel);
}

}  // namespace game
