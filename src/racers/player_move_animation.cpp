/*
 * Turns each call into one boolean on the Animator. Every method goes through Controller(), which
 * finds the component on demand, so calls need not wait for Start.
 */
#include "racers/player_move_animation.h"

namespace game {

void PlayerMoveAnimation::Start() {
    animator = GetComponent<Animator>();
}

// A contact can come before this component's first frame; find the controller then.
Animator& PlayerMoveAnimation::Controller() {
    if (!animator)
        animator = GetComponent<Animator>();
    // The Animator must sit on this same object, since the pointer is dereferenced without a
    // check.
    return *animator;
}

void PlayerMoveAnimation::EnableAnimator() {
    Controller().SetEnabled(true);
}

void PlayerMoveAnimation::PlayWinAnim() {
    Controller().SetBool("IsWin", true);
}

void PlayerMoveAnimation::PlayDragAnim(bool val) {
    Controller().SetBool("IsDrag", val);
}

void PlayerMoveAnimation::PlayReleaseAnim(bool val) {
    Controller().SetBool("IsRelease", val);
}

void PlayerMoveAnimation::PlayCollideAnim(bool val) {
    Controller().SetBool("IsCollide", val);
    if (TraceLog::Active() || Debug::IsEnabled())
        Debug::Log(val ? "Collide Anim True" : "Collide Anim False");
}

}  // namespace game
