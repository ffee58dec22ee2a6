#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/object/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/track.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

// The base of the controls that hold a value along their rect (the track): setting it with or
// without notice, showing it when enabled, and turning presses and drags on the track into
// fractions along it while the control is interactable.
class TrackControl : public Selectable {
public:
    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the control's range; notifies only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override;

    bool TakesDrag() const override { return isActiveAndEnabled(); }
    void OnUiPress(const UiPointerEvent& event) override;
    void OnUiDrag(const UiPointerEvent& event) override;

protected:
    virtual float Clamp(float value) const = 0;
    // Places the handle (and whatever else shows the value) for the current value.
    virtual void ShowValue() = 0;
    // The pointer pressed, or dragged to, this fraction of the track.
    virtual void PressAt(float fraction) { DragTo(fraction); }
    virtual void DragTo(float fraction) = 0;

private:
    void Set(float value, bool notify);
    std::optional<float> PointerFraction(glm::vec2 screenPoint);

    float value_ = 0.0f;
};

}  // namespace engine
