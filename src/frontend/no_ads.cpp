/*
 * Passes the action straight to the base class, adding no step.
 */
#include "frontend/no_ads.h"

namespace game {

void NoAds::DoAction() {
    ButtonAnimation::DoAction();
}

}  // namespace game
