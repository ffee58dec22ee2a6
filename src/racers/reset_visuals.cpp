/*
 * Rewrites the marker's rotation to 90 degrees about x each physics step.
 */
#include "racers/reset_visuals.h"

namespace game {

void ResetVisuals::FixedUpdate() {
    canMovImage->transform().SetRotation(EulerToQuat({90, 0, 0}));
}

}  // namespace game
