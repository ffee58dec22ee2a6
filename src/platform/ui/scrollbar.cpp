/*
 * Maps pointer fractions on the track to a value and back to a handle span, allowing for the
 * handle's own length.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace engine {

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

float Scrollbar::Clamp(float value) const {
    return std::clamp(value, 0.0f, 1.0f);
}

void Scrollbar::PressAt(float fraction) {
    const float handleStart = HandleStart();
    const bool onHandle = fraction >= handleStart && fraction <= handleStart + size_;
    // With size 0.2 and value 0.5 the handle spans 0.4 to 0.6. A press at 0.5 stores a grab of
    // 0.1, and dragging to 0.7 then gives (0.7 - 0.1) / 0.8 = 0.75.
    grab_ = onHandle ? fraction - handleStart : size_ * 0.5f;
    if (!onHandle)
        DragTo(fraction);
}

void Scrollbar::DragTo(float fraction) {
    // A handle that fills the whole track has nowhere to go.
    if (size_ >= 1.0f)
        return;
    SetValue((fraction - grab_) / (1.0f - size_));
}

void Scrollbar::ShowValue() {
    if (RectTransform* handle = handleRect.Get())
        PlaceOnTrack(*handle, HandleStart(), HandleStart() + size_, direction);
}

}  // namespace engine
