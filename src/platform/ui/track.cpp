/*
 * Converts between points on a track and fractions along it, for both axes and both senses of
 * growth.
 */
#include "platform/ui/track.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
int Axis(TrackDirection d) {
    return d == TrackDirection::LeftToRight || d == TrackDirection::RightToLeft ? 0 : 1;
}
bool Reversed(TrackDirection d) {
    return d == TrackDirection::RightToLeft || d == TrackDirection::TopToBottom;
}
}  // namespace

float TrackFraction(const Rect& track, glm::vec2 localPoint, TrackDirection direction) {
    const int axis = Axis(direction);
    const float start = axis == 0 ? track.x : track.y;
    const float length = axis == 0 ? track.width : track.height;
    if (length <= 0.0f)
        return 0.0f;
    float f = std::clamp((localPoint[axis] - start) / length, 0.0f, 1.0f);
    // On a track from x = 0 to 200, a point at 50 is 0.25 left to right and 0.75 right to left.
    return Reversed(direction) ? 1.0f - f : f;
}

void PlaceOnTrack(RectTransform& part, float from, float to, TrackDirection direction) {
    const int axis = Axis(direction);
    if (Reversed(direction)) {
        // Mirroring also swaps the ends so that from stays the lower: 0 to 0.3 becomes 0.7 to 1.
        // The pair computes both results before either variable is overwritten.
        std::tie(from, to) = std::pair(1.0f - to, 1.0f - from);
    }
    glm::vec2 min(0.0f), max(1.0f);
    min[axis] = from;
    max[axis] = to;
    part.SetAnchors(min, max);
}

}  // namespace engine
