/*
 * Tracks a press from pointer down to release and derives the click and the tint from it,
 * registering the control with its rect's parts while enabled.
 */
#include "platform/ui/selectable.h"

#include "platform/object/game_object.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(*this);
}

Color Selectable::TintUnder(bool groupsAllow) const {
    if (!interactable || !isActiveAndEnabled() || !groupsAllow)
        return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    link_.Join(*this, &UiParts::controls);
}

void Selectable::OnDisable() {
    link_.Leave(*this, &UiParts::controls);
    pressed_ = false;
}

void Selectable::OnUiPress(const UiPointerEvent& /*event*/) {
    // A press on a control that is not interactable is not remembered, so enabling it before the
    // release yields no click.
    pressed_ = IsInteractable();
}

void Selectable::OnUiRelease(const UiPointerEvent& /*event*/, bool clicked) {
    bool wasPressed = pressed_;
    // Cleared before OnClick runs, so the handler already sees the control as released.
    pressed_ = false;
    if (clicked && wasPressed && IsInteractable())
        OnClick();
}

}  // namespace engine
