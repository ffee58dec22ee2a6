#pragma once

#include <functional>

#include "game_base/engine_access.h"
#include "platform/ui/graphic.h"

namespace game {

// The interface's stock motions, for any component to call: the button press, the pop-up
// shrink, a bobbing title, a swinging counter and a flashing transition image.
class DoAnimation {
public:
    // Down to half size in 0.1 s, back to full size in the next 0.1 s, then `action`.
    static void AnimationButton(Transform& trans, std::function<void()> action);
    // Uniform scale to `to` over 0.2 s, then `action`.
    static void ScaleTo(Transform& trans, float to, std::function<void()> action);
    // Up 10 and back to the start each second, without end.
    static void AnimateTitle(Transform& trans);
    // A bouncy swing from -40° to 40° about z, twice, then upright again.
    static void AnimateCountTime(Transform& trans);
    // Flashes in over 0.5 s, fades out over the next 0.5 s, then hides its object.
    static void AnimateTransitionImage(Graphic& image);
};

}  // namespace game
