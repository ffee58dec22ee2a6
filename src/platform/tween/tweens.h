#pragma once

#include <glm/glm.hpp>

#include "platform/render/color.h"
#include "platform/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

// Fast takes the shorter way round on each axis, so it never turns more than 180° there (and
// never beyond 360°); Beyond360 goes from the start angles to the given ones numerically, so
// (0, 0, 720) turns twice.
enum class RotateMode { Fast, Beyond360 };

// Tweens of a transform, a rect, a graphic or a group, towards an end value over a duration in
// seconds. Defaults: ease OutQuad, one play, loops restart, scaled game time. Every tween
// belongs to its target for Kill, and stops silently once the target is destroyed.
namespace Tweens {

// Local scale: uniform (all three axes to `to`), per axis, or along y alone.
Tween Scale(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, glm::vec3 to, float duration);
Tween ScaleY(Transform& transform, float to, float duration);

// Local position along one axis.
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);

Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration);

// Local rotation to Euler angles (degrees).
Tween Rotate(Transform& transform, glm::vec3 euler, float duration,
             RotateMode mode = RotateMode::Fast);

Tween Color(Graphic& graphic, engine::Color to, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);

// Kills every tween of the target; with `complete`, finite ones first take their end values and
// call back. Returns how many were killed.
int Kill(const Object& target, bool complete = false);

}  // namespace Tweens
}  // namespace engine
