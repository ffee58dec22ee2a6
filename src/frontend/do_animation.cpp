/*
 * Each function starts its tweens and returns at once, keeping no state of its own; two-step
 * motions are timed with delays, and follow-up work hangs on the last tween.
 */
#include "frontend/do_animation.h"

#include "platform/tween/tweens.h"

namespace game {

void DoAnimation::AnimationButton(Transform& trans, std::function<void()> action) {
    Tweens::Scale(trans, 0.5f, 0.1f);
    // The delay equals the first tween's length, so growing starts just as shrinking ends.
    Tweens::Scale(trans, 1.0f, 0.1f).SetDelay(0.1f).OnComplete(std::move(action));
}

void DoAnimation::ScaleTo(Transform& trans, float to, std::function<void()> action) {
    Tweens::Scale(trans, to, 0.2f).OnComplete(std::move(action));
}

void DoAnimation::AnimateTitle(Transform& trans) {
    // Relative to where the title stands: from y = 50 it rises to 60.
    Tweens::LocalMoveY(trans, trans.localPosition().y + 10.0f, 1.0f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1);
}

void DoAnimation::AnimateCountTime(Transform& trans) {
    trans.SetLocalEulerAngles({0, 0, -40});
    Ref<Transform> swung(trans);
    Tweens::Rotate(trans, {0, 0, 40}, 0.3f, RotateMode::Fast)
        .SetEase(Ease::InOutBounce)
        .SetLoops(2)
        .OnComplete([swung] {
            if (swung)
                swung->SetLocalEulerAngles({0, 0, 0});
        });
}

void DoAnimation::AnimateTransitionImage(Graphic& image) {
    Tweens::Fade(image, 1.0f, 0.5f).SetEase(Ease::InBounce);
    // Held as a reference because the image may be gone when the fade ends.
    Ref<GameObject> shown(image.gameObject());
    Tweens::Fade(image, 0.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack).OnComplete([shown] {
        if (shown)
            shown->SetActive(false);
    });
}

}  // namespace game
