#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/color.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_pointer_target.h"

namespace engine {

// The base of the controls: an interactable flag, a press state and a colour tint that shows
// them on a target graphic. A control that is not interactable still takes the pointer (it
// blocks what lies behind it) but ignores it.
class Selectable : public Component, public UiPointerTarget {
public:
    bool interactable = true;
    // Tinted to show the state; when left empty, the Graphic on the same object at creation.
    Ref<Graphic> targetGraphic;
    Color normalColor = colors::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // The flag, an active and enabled component, and every CanvasGroup above allowing it.
    bool IsInteractable() const;
    // The tint, given whether the CanvasGroups above allow interaction (the UI's walk knows).
    Color TintUnder(bool groupsAllow) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool TakesPress() const override { return isActiveAndEnabled(); }
    void OnUiPress(const UiPointerEvent& event) override;
    void OnUiRelease(const UiPointerEvent& event, bool clicked) override;

protected:
    // A press and a release on the element while it is interactable.
    virtual void OnClick() {}

private:
    bool pressed_ = false;
    UiPartLink<Selectable> link_;
};

}  // namespace engine
