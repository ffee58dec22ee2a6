/*
 * Builds the ready-made tweens on top of TweenSystem::Add. Make wraps a getter and a setter in a
 * begin function, which reads the start value when the tween starts and returns a function that
 * mixes from there to the end value. Rotate supplies its own begin function because it works with
 * a turn from the start angles. The lambdas hold raw pointers to their targets, relying on
 * TweenSystem to check that the target still exists before it advances or completes a tween.
 */
#include "platform/tween/tweens.h"

#include <cmath>

#include "platform/object/transform.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine::Tweens {

namespace {
using Setter = detail::TweenCore::Setter;

// Exact at both ends: k = 1 gives `to` itself.
template <class V>
V Mix(const V& from, const V& to, float k) {
    // k may leave 0..1 with eases such as Back, and the mix then extends past the ends: from 0 to
    // 10, k = 1.1 gives 11.
    return from * (1.0f - k) + to * k;
}

// A tween of one value that `get` reads at the start and `set` writes as it plays.
template <class V, class Get, class Set>
Tween Make(Object& target, Get get, Set set, V to, float duration) {
    // Captured by value, because the begin function runs after this call has returned.
    auto begin = [get, set, to]() -> Setter {
        V from = get();
        return [from, to, set](float k) { set(Mix(from, to, k)); };
    };
    return TweenSystem::Current().Add(target, std::move(begin), duration);
}

Tween ScaleAxis(Transform& transform, int axis, float to, float duration) {
    Transform* t = &transform;
    return Make(
        transform, [t, axis] { return t->localScale()[axis]; },
        [t, axis](float v) {
            // The whole vector is read afresh on each write and only one component replaced, so
            // tweens of other axes on the same transform can play side by side.
            glm::vec3 s = t->localScale();
            s[axis] = v;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween MoveAxis(Transform& transform, int axis, float to, float duration) {
    Transform* t = &transform;
    return Make(
        transform, [t, axis] { return t->localPosition()[axis]; },
        [t, axis](float v) {
            // Read, change and write back as in ScaleAxis, so moves along X and Y can overlap.
            glm::vec3 p = t->localPosition();
            p[axis] = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

// The same turn as `degrees`, taken the short way: in (-180, 180].
float ShortestTurn(float degrees) {
    // The remainder keeps the sign of its input and stays within 360 either way, so one correction
    // is enough: 270 becomes -90, -180 becomes 180 and 720 becomes 0.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d <= -180.0f)
        d += 360.0f;
    return d;
}
}  // namespace

Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

Tween Scale(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return Make(
        transform, [t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, to,
        duration);
}

Tween ScaleY(Transform& transform, float to, float duration) {
    return ScaleAxis(transform, 1, to, duration);
}

Tween LocalMoveX(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 0, to, duration);
}
Tween LocalMoveY(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 1, to, duration);
}
Tween LocalMoveZ(Transform& transform, float to, float duration) {
    return MoveAxis(transform, 2, to, duration);
}

Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* r = &rect;
    return Make(
        rect, [r] { return r->anchoredPosition(); },
        [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, to, duration);
}

Tween Rotate(Transform& transform, glm::vec3 euler, float duration, RotateMode mode) {
    Transform* t = &transform;
    auto begin = [t, euler, mode]() -> Setter {
        glm::vec3 from = t->localEulerAngles();
        // From 350 to 10 the plain turn is -340. Fast shortens it to 20, so the tween ends at 370,
        // the same direction as 10.
        glm::vec3 turn = euler - from;
        if (mode == RotateMode::Fast) {
            for (int axis = 0; axis < 3; ++axis)
                turn[axis] = ShortestTurn(turn[axis]);
        }
        // Computed from the stored start angles every time, so no rounding error builds up over
        // the frames.
        return [t, from, turn](float k) { t->SetLocalEulerAngles(from + turn * k); };
    };
    return TweenSystem::Current().Add(transform, std::move(begin), duration);
}

// Inside this namespace the plain name Color means this function, so the type needs its engine::
// prefix.
Tween Color(Graphic& graphic, engine::Color to, float duration) {
    Graphic* g = &graphic;
    return Make(
        graphic, [g] { return g->color; }, [g](engine::Color v) { g->color = v; }, to, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Make(
        graphic, [g] { return g->alpha(); }, [g](float v) { g->SetAlpha(v); }, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Make(
        group, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, alpha, duration);
}

// Tweens are matched by the very object they were made on: passing a Transform leaves a fade of a
// Graphic on the same GameObject running.
int Kill(const Object& target, bool complete) {
    return TweenSystem::Current().Kill(target, complete);
}

}  // namespace engine::Tweens
