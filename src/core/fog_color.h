#pragma once

#include <vector>

#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/render/color.h"

namespace game {

// The scene's fog colour by level: the first colour up to level 4, the second after.
class FogColor : public Singleton<FogColor> {
public:
    std::vector<Color> fogColor;

    void ChangeFogColor();
};

}  // namespace game
