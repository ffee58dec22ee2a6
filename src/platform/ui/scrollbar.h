#pragma once

#include <optional>

#include "platform/object/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/track.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

// A position 0..1 shown by a handle that covers `size` of the track (the visible share of a
// scroll view's content). Dragging the handle moves it with the pointer; pressing the track
// beside it brings the handle's centre to the pointer first.
class Scrollbar final : public Selectable {
public:
    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to 0..1; notifies only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);

    void OnEnable() override {
        Selectable::OnEnable();
        ShowValue();
    }

    bool TakesDrag() const override { return isActiveAndEnabled(); }
    void OnUiPress(const UiPointerEvent& event) override;
    void OnUiDrag(const UiPointerEvent& event) override;

private:
    void Set(float value, bool notify);
    void MoveHandleTo(float pointerFraction);
    std::optional<float> PointerFraction(glm::vec2 screenPoint);
    void ShowValue();

    float value_ = 0.0f;
    float size_ = 0.2f;
    float grab_ = 0.0f;  // where along the handle the pointer holds it, as a track fraction
};

}  // namespace engine
