/*
 * Declares a singleton that switches one follow camera on or off and hands it the transforms to
 * follow and look at.
 */
#pragma once

#include "game_base/engine_access.h"
#include "game_base/singleton.h"
#include "platform/render/follow_camera.h"

namespace game {

// A switchable follow-camera rig.
class CameraMN : public Singleton<CameraMN> {
public:
    Ref<FollowCamera> virtualCamera;

    void SetActiveCamera(bool active);
    void SetFollow(Ref<Transform> target);
    void SetLookAt(Ref<Transform> target);
};

}  // namespace game
