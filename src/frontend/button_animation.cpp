/*
 * Carries a click through the press animation to the overridable DoAction.
 */
#include "frontend/button_animation.h"

#include "frontend/do_animation.h"
#include "frontend/sound_mn.h"

namespace game {

void ButtonAnimation::Awake() {
    btn = GetComponent<Button>();
    btn->onClick.AddListener(*this, &ButtonAnimation::BtnClick);
}

void ButtonAnimation::BtnClick() {
    btn->interactable = false;
    SoundMN::Click();
    // The button may be destroyed during the press, so the callback checks that it still exists.
    Ref<ButtonAnimation> self(this);
    DoAnimation::AnimationButton(transform(), [self] {
        if (self)
            self->DoAction();
    });
}

void ButtonAnimation::DoAction() {
    btn->interactable = true;
}

}  // namespace game
