/*
 * Each enabling puts the object back at its start values and then tweens it to the end values,
 * moving and scaling independently.
 */
#include "frontend/ui_aniamate.h"

#include "platform/tween/tweens.h"

namespace game {

void UIAniamate::OnEnable() {
    DoMove();
    DoScale();
}

void UIAniamate::DoMove() {
    if (!isMove)
        return;
    // Set at once, so the object already waits here during moveDelay.
    transform().SetLocalPosition({moveFromX, moveFromY, 0.0f});
    Tweens::LocalMoveX(transform(), moveToX, moveTime).SetDelay(moveDelay).SetEase(moveEase);
    Tweens::LocalMoveY(transform(), moveToY, moveTime).SetDelay(moveDelay).SetEase(moveEase);
}

void UIAniamate::DoScale() {
    if (!isScale)
        return;
    transform().SetLocalScale(vec3(scaleFrom));
    Tweens::Scale(transform(), scaleTo, scaleTime).SetDelay(scaleDelay).SetEase(scaleEase);
}

}  // namespace game
