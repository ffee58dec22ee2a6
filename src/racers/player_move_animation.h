#pragma once

#include "game_base/engine_access.h"
#include "platform/render/animator.h"

namespace game {

// Drives the character's animation through its four boolean parameters.
class PlayerMoveAnimation : public Component {
public:
    Ref<Animator> animator;

    void Start() override;
    void EnableAnimator();
    void PlayWinAnim();
    void PlayDragAnim(bool val);
    void PlayReleaseAnim(bool val);
    void PlayCollideAnim(bool val);

private:
    Animator& Controller();
};

}  // namespace game
