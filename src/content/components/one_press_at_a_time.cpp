/*
 * Start hooks a listener onto the buttons, Pressed switches the others off and remembers them in
 * held_, and Update switches those back on once the pressed one takes taps again or is gone.
 */
#include "content/components/one_press_at_a_time.h"

namespace content {

void OnePressAtATime::Start() {
    engine::Ref<OnePressAtATime> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // After the button's own click, which has started its press.
        buttons[i]->btn->onClick.AddListener([self, i] {
            if (self)
                self->Pressed(i);
        });
    }
}

void OnePressAtATime::Pressed(size_t index) {
    pressed_ = buttons[index];
    for (size_t i = 0; i < buttons.size(); ++i) {
        game::ButtonAnimation* other = buttons[i].Get();
        // A button that was already off is not held, so Update cannot switch on one that something
        // else had disabled.
        if (i == index || !other || !other->btn->interactable)
            continue;
        other->btn->interactable = false;
        held_.push_back(buttons[i]);
    }
}

void OnePressAtATime::Update() {
    if (held_.empty() || (pressed_ && !pressed_->btn->interactable))
        return;
    for (const auto& other : held_) {
        if (other)
            other->btn->interactable = true;
    }
    held_.clear();
}

}  // namespace content
