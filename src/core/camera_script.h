#pragma once

#include "game_base/engine_access.h"
#include "game_base/singleton.h"

namespace game {

// The play camera: follows the player's racer rigidly in y and z, and in x within 2.5 units.
class CameraScript : public Singleton<CameraScript> {
public:
    Ref<GameObject> player;
    vec3 offset{0};

    void Start() override;
    void LateUpdate() override;
    void SetPlayerTransform(Ref<GameObject> target);
};

}  // namespace game
