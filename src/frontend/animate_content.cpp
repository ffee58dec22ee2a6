/*
 * Enabling resets the scale to zero before tweening it up; Close sets no starting scale and passes
 * its action to the tween's completion.
 */
#include "frontend/animate_content.h"

#include "platform/tween/tweens.h"

namespace game {

void AnimateContent::OnEnable() {
    Open();
}

void AnimateContent::Open() {
    transform().SetLocalScale(vec3(0.0f));
    Tweens::Scale(transform(), 1.0f, openTime).SetEase(ease);
}

void AnimateContent::Close(std::function<void()> action) {
    Tweens::Scale(transform(), 0.0f, closeTime).SetEase(Ease::Linear).OnComplete(std::move(action));
}

}  // namespace game
