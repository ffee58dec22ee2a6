#pragma once

#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/physics/collider.h"

namespace game {

class Player;

// The finish: the first racer in decides the level. A bot loses it at once; the player's racer
// is stopped, carried to the resting point, turned round, and the camera swings before the win.
class TargetMN : public Singleton<TargetMN> {
public:
    Ref<GameObject> conffetti;
    Ref<GameObject> targetPos;
    bool isWin = false;
    Ref<Player> player;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine PlayerMove(Ref<Player> racer);
    Routine PlayerRotate(Ref<Player> racer);
    Routine CameraMove();
    Routine WinPanel();
    void DisarmTrigger();
};

}  // namespace game
