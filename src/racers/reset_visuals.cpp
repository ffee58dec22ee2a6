/*
 * Gives canMovImage the same 90-degree x rotation on every fixed step.
 */
#include "racers/reset_visuals.h"

namespace game {

void ResetVisuals::FixedUpdate() {
    static const quat kFlat = EulerToQuat({90, 0, 0});
    canMovImage->transform().SetRotation(kFlat);
}

}  // namespace game
