/*
 * Runs a button's bound action after the base class's own, and adds such a component to an
 * existing button.
 */
#include "content/components/animated_button.h"

namespace content {

void ActionButton::DoAction() {
    ButtonAnimation::DoAction();
    if (action)
        action();
}

ActionButton& Animate(engine::Button& button, std::function<void()> action) {
    auto& animated = button.gameObject().AddComponent<ActionButton>();
    animated.action = std::move(action);
    return animated;
}

}  // namespace content
