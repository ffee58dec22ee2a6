#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace engine {

void Scrollbar::SetValue(float value) {
    Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    bool changed = clamped != value_;
    value_ = clamped;
    ShowValue();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void Scrollbar::OnUiPress(const UiPointerEvent& event) {
    Selectable::OnUiPress(event);
    if (!IsInteractable())
        return;
    auto f = PointerFraction(event.position);
    if (!f)
        return;
    float handleStart = value_ * (1.0f - size_);
    bool onHandle = *f >= handleStart && *f <= handleStart + size_;
    grab_ = onHandle ? *f - handleStart : size_ * 0.5f;
    if (!onHandle)
        MoveHandleTo(*f);
}

void Scrollbar::OnUiDrag(const UiPointerEvent& event) {
    if (!IsInteractable())
        return;
    if (auto f = PointerFraction(event.position))
        MoveHandleTo(*f);
}

void Scrollbar::MoveHandleTo(float pointerFraction) {
    // A handle that fills the whole track has nowhere to go.
    if (size_ >= 1.0f)
        return;
    SetValue((pointerFraction - grab_) / (1.0f - size_));
}

std::optional<float> Scrollbar::PointerFraction(glm::vec2 screenPoint) {
    RectTransform& track = RequireRect(*this);
    auto local = track.ScreenPointToLocal(screenPoint);
    if (!local)
        return std::nullopt;
    return TrackFraction(track.rect(), *local, direction);
}

void Scrollbar::ShowValue() {
    if (RectTransform* handle = handleRect.Get()) {
        float start = value_ * (1.0f - size_);
        PlaceOnTrack(*handle, start, start + size_, direction);
    }
}

}  // namespace engine
