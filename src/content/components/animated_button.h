#pragma once

#include <functional>

#include "frontend/button_animation.h"
#include "platform/ui/button.h"

namespace content {

// An animated button whose action the scene binds, as the editor binds a button's action: it
// runs when the press animation ends.
class ActionButton : public game::ButtonAnimation {
public:
    std::function<void()> action;

    void DoAction() override;
};

// Makes the button an animated one that runs `action` at the end of its press.
ActionButton& Animate(engine::Button& button, std::function<void()> action);

// The same with a method of a component; nothing runs once the component is gone.
template <class T>
ActionButton& Animate(engine::Button& button, T& target, void (T::*method)()) {
    return Animate(button, [ref = engine::Ref<T>(target), method] {
        if (T* self = ref.Get())
            (self->*method)();
    });
}

}  // namespace content
