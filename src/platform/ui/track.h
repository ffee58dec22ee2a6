#pragma once

#include <glm/glm.hpp>

#include "platform/render/ui_draw_list.h"

namespace engine {

class RectTransform;

// Which way a slider or scroll bar grows from its value 0 to its value 1.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Where a point given in the track's own units lies along it, 0..1 (clamped).
float TrackFraction(const Rect& track, glm::vec2 localPoint, TrackDirection direction);
// Anchors `part` to span fractions `from`..`to` along its parent track and all of it across.
void PlaceOnTrack(RectTransform& part, float from, float to, TrackDirection direction);

}  // namespace engine
