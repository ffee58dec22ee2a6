#pragma once

#include "game_base/singleton.h"

namespace game {

// The player's vibration setting and the one way the game vibrates the device.
class VibrateMN : public Singleton<VibrateMN> {
public:
    // 1: vibration on; any other value: off.
    int Virate = 1;

    void Start() override;

    void SetVibrate(bool canVibrate);
    bool IsVirate() const;
    void DoVibrate();
};

}  // namespace game
