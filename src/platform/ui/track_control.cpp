/*
 * Routes pointer input and code changes into one clamped value. A press or drag becomes a track
 * fraction, which the derived control turns into a SetValue call; Set then stores, shows and
 * notifies in that order.
 */
#include "platform/ui/track_control.h"

#include "platform/ui/rect_transform.h"

namespace engine {

void TrackControl::SetValue(float value) {
    Set(value, true);
}

void TrackControl::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void TrackControl::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compared after clamping, so pushing past an end where the value already sits notifies
    // nobody.
    const bool changed = clamped != value_;
    value_ = clamped;
    // Runs even for an unchanged value, because the range or handle size behind the display may
    // differ.
    ShowValue();
    if (changed && notify)
        onValueChanged.Invoke(value_);
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void TrackControl::OnUiPress(const UiPointerEvent& event) {
    Selectable::OnUiPress(event);
    if (!IsInteractable())
        return;
    if (auto fraction = PointerFraction(event.position))
        PressAt(*fraction);
}

void TrackControl::OnUiDrag(const UiPointerEvent& event) {
    if (!IsInteractable())
        return;
    if (auto fraction = PointerFraction(event.position))
        DragTo(*fraction);
}

std::optional<float> TrackControl::PointerFraction(glm::vec2 screenPoint) {
    RectTransform& track = RequireRect(*this);
    auto local = track.ScreenPointToLocal(screenPoint);
    if (!local)
        return std::nullopt;
    return TrackFraction(track.rect(), *local, direction);
}

}  // namespace engine
