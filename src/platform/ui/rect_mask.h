#pragma once

#include "platform/object/component.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Clips everything under its object to its rect, for drawing and for the pointer: the viewport
// of a scroll view carries one so rows outside it neither show nor take taps.
class RectMask final : public Component {
public:
    void OnEnable() override { link_.Join(*this, &UiParts::masks); }
    void OnDisable() override { link_.Leave(*this, &UiParts::masks); }

private:
    UiPartLink<RectMask> link_;
};

}  // namespace engine
