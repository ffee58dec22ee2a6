#pragma once

#include "platform/ui/track_control.h"

namespace engine {

// A position 0..1 shown by a handle that covers `size` of the track (the visible share of a
// scroll view's content). Dragging the handle moves it with the pointer; pressing the track
// beside it brings the handle's centre to the pointer first.
class Scrollbar final : public TrackControl {
public:
    float size() const { return size_; }
    void SetSize(float size);

protected:
    float Clamp(float value) const override;
    void ShowValue() override;
    void PressAt(float fraction) override;
    void DragTo(float fraction) override;

private:
    float HandleStart() const { return value() * (1.0f - size_); }

    float size_ = 0.2f;
    float grab_ = 0.0f;  // where along the handle the pointer holds it, as a track fraction
};

}  // namespace engine
