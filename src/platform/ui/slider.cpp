#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace engine {

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    if (maxValue <= minValue)
        return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    float clamped = std::clamp(value, minValue, std::max(minValue, maxValue));
    bool changed = clamped != value_;
    value_ = clamped;
    ShowValue();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Slider::OnUiPress(const UiPointerEvent& event) {
    Selectable::OnUiPress(event);
    FollowPointer(event.position);
}

void Slider::OnUiDrag(const UiPointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    if (!IsInteractable())
        return;
    RectTransform& track = RequireRect(*this);
    if (auto local = track.ScreenPointToLocal(screenPoint)) {
        SetNormalizedValue(TrackFraction(track.rect(), *local, direction));
    }
}

void Slider::ShowValue() {
    float f = normalizedValue();
    if (RectTransform* fill = fillRect.Get())
        PlaceOnTrack(*fill, 0.0f, f, direction);
    if (RectTransform* handle = handleRect.Get())
        PlaceOnTrack(*handle, f, f, direction);
}

}  // namespace engine
