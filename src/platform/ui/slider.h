#pragma once

#include "platform/object/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/track.h"
#include "platform/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging anywhere on the slider's
// rect (its track). The fill is stretched from the start of the track to the value, and the
// handle's anchors sit on the value.
class Slider final : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range; notifies only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnEnable() override {
        Selectable::OnEnable();
        ShowValue();
    }

    bool TakesDrag() const override { return isActiveAndEnabled(); }
    void OnUiPress(const UiPointerEvent& event) override;
    void OnUiDrag(const UiPointerEvent& event) override;

private:
    void Set(float value, bool notify);
    void FollowPointer(glm::vec2 screenPoint);
    void ShowValue();

    float value_ = 0.0f;
};

}  // namespace engine
