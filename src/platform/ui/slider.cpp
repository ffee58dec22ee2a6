/*
 * Converts between the slider's value range and track fractions, and draws the value as a fill and
 * a handle.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace engine {

float Slider::normalizedValue() const {
    // An empty or inverted range would divide by zero or flip the sign.
    if (maxValue <= minValue)
        return 0.0f;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

float Slider::Clamp(float value) const {
    // std::clamp is undefined when its upper bound is below its lower one; an inverted range
    // collapses to minValue.
    return std::clamp(value, minValue, std::max(minValue, maxValue));
}

void Slider::ShowValue() {
    float f = normalizedValue();
    if (RectTransform* fill = fillRect.Get())
        PlaceOnTrack(*fill, 0.0f, f, direction);
    if (RectTransform* handle = handleRect.Get())
        PlaceOnTrack(*handle, f, f, direction);
}

}  // namespace engine
