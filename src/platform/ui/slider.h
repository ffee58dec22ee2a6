#pragma once

#include "platform/object/ref.h"
#include "platform/ui/track_control.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging anywhere on the slider's
// rect (its track). The fill is stretched from the start of the track to the value, and the
// handle's anchors sit on the value.
class Slider final : public TrackControl {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<RectTransform> fillRect;

    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

protected:
    float Clamp(float value) const override;
    void ShowValue() override;
    void DragTo(float fraction) override { SetNormalizedValue(fraction); }
};

}  // namespace engine
