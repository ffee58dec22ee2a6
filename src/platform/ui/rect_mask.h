#pragma once

#include "platform/object/component.h"

namespace engine {

// Clips everything under its object to its rect, for drawing and for the pointer: the viewport
// of a scroll view carries one so rows outside it neither show nor take taps.
class RectMask final : public Component {};

}  // namespace engine
