/*
 * Moves a content rect inside a viewport and keeps the scroll bars in step with it. Drags, scroll
 * bar notifications, coasting and the per-frame edge check all end in MoveContent, which clamps
 * the step, applies it, refreshes the bars and then notifies listeners. Bars are written without
 * notice, so a bar that moves the content is not called back in a loop. Pointer events record
 * where a drag began; LateUpdate measures velocity_ during the drag and spends it as a coast after
 * release.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/object/game_object.h"
#include "platform/runtime/facades.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace engine {

namespace {
// Moves smaller than this are rounding, not scrolling.
constexpr float kStill = 1e-4f;
// Below this speed (viewport units per second) coasting stops.
constexpr float kRestingSpeed = 1.0f;

// Y grows upwards, so a rect's y is its bottom edge; vertical scrolling starts from the top.
float Top(const Rect& r) {
    return r.y + r.height;
}
}  // namespace

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get())
        return *v;
    return RequireRect(*this);
}

RectTransform& ScrollRect::Content() const {
    RectTransform* c = content.Get();
    if (!c)
        throw std::logic_error("scroll view '" + Name() + "' has no content");
    // MoveContent adds viewport-unit steps straight to the anchored position, which relies on the
    // viewport being the direct parent.
    if (c->transform().parent() != &View().transform()) {
        throw std::logic_error("the content of scroll view '" + Name() +
                               "' must be a child of its viewport");
    }
    return *c;
}

Rect ScrollRect::ContentBounds() const {
    RectTransform& c = Content();
    RectTransform& v = View();
    c.SyncChain();
    glm::mat4 toView =
        glm::inverse(v.transform().localToWorldMatrix()) * c.transform().localToWorldMatrix();
    return BoundsUnder(c.rect(), toView);
}

// Negative along an axis where the content is smaller than the view; callers treat that as nothing
// to scroll.
glm::vec2 ScrollRect::Hidden() const {
    Rect c = ContentBounds();
    Rect v = View().rect();
    return {c.width - v.width, c.height - v.height};
}

bool ScrollRect::Scrolls(int axis) const {
    return axis == 0 ? horizontal : vertical;
}

float ScrollRect::PositionOnAxis(int axis) const {
    float hidden = Hidden()[axis];
    // Also keeps the division below away from zero.
    if (hidden <= 0.0f)
        return 0.0f;
    Rect c = ContentBounds();
    Rect v = View().rect();
    // With a 300-high content in a 100-high view, 200 is hidden; a content top 50 above the view's
    // top gives 50 / 200 = 0.25.
    float p = axis == 0 ? (v.x - c.x) / hidden : (Top(c) - Top(v)) / hidden;
    return std::clamp(p, 0.0f, 1.0f);
}

glm::vec2 ScrollRect::normalizedPosition() {
    return {PositionOnAxis(0), PositionOnAxis(1)};
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetPositionOnAxis(0, position);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetPositionOnAxis(1, position);
}

void ScrollRect::SetPositionOnAxis(int axis, float position) {
    if (!Scrolls(axis))
        return;
    float p = std::clamp(position, 0.0f, 1.0f);
    float hidden = std::max(0.0f, Hidden()[axis]);
    Rect c = ContentBounds();
    Rect v = View().rect();
    glm::vec2 delta(0.0f);
    // The inverse of PositionOnAxis: finds where the content's edge must lie for p, then takes the
    // distance from where it is now. With 200 hidden and p = 0.25, the content's top belongs 50
    // above the view's top.
    delta[axis] = axis == 0 ? (v.x - p * hidden) - c.x : (Top(v) + p * hidden) - Top(c);
    MoveContent(delta);
}

glm::vec2 ScrollRect::MoveContent(glm::vec2 delta) {
    Rect c = ContentBounds();
    Rect v = View().rect();
    glm::vec2 hidden = Hidden();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) {
            delta[axis] = 0.0f;
            continue;
        }
        // Offsets that put the content at its start and at its end.
        float toStart = axis == 0 ? v.x - c.x : Top(v) - Top(c);
        // The content moves left but up to reach its end, hence the opposite signs. With 200
        // hidden and the top already 50 above the view's, toStart is -50 and toEnd is 150, so a
        // step of 500 becomes 150.
        float toEnd = axis == 0 ? toStart - hidden.x : toStart + hidden.y;
        if (hidden[axis] <= 0.0f) {
            // Content that fits is pulled to its start whatever step was asked for.
            delta[axis] = toStart;
        } else {
            delta[axis] =
                std::clamp(delta[axis], std::min(toStart, toEnd), std::max(toStart, toEnd));
        }
        if (std::abs(delta[axis]) < kStill)
            delta[axis] = 0.0f;
    }
    if (delta == glm::vec2(0.0f))
        return delta;
    RectTransform& moved = Content();
    moved.SetAnchoredPosition(moved.anchoredPosition() + delta);
    // Bars are refreshed before listeners run, so a listener that reads them sees the new
    // position.
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
    return delta;
}

void ScrollRect::UpdateScrollbars() {
    Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
    Rect c = ContentBounds();
    Rect v = View().rect();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis].Get();
        if (!bar)
            continue;
        float contentLength = axis == 0 ? c.width : c.height;
        float viewLength = axis == 0 ? v.width : v.height;
        // A 100-long view of 400-long content gives a handle covering 0.25 of the track.
        bar->SetSize(contentLength > viewLength ? viewLength / contentLength : 1.0f);
        bar->SetValueWithoutNotify(PositionOnAxis(axis));
    }
}

void ScrollRect::OnEnable() {
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        horizontalToken_ =
            bar->onValueChanged.AddListener(*this, &ScrollRect::SetHorizontalNormalizedPosition);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        verticalToken_ =
            bar->onValueChanged.AddListener(*this, &ScrollRect::SetVerticalNormalizedPosition);
    }
    // An empty content is allowed here, whereas Content() would throw. Seeding lastContent_ keeps
    // the first drag from measuring the content's initial offset as speed.
    if (content) {
        lastContent_ = Content().anchoredPosition();
        UpdateScrollbars();
    }
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->onValueChanged.RemoveListener(horizontalToken_);
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->onValueChanged.RemoveListener(verticalToken_);
    // Dropping the drag and the speed keeps the view from resuming either when it is enabled
    // again.
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    const float dt = Time::unscaledDeltaTime();
    glm::vec2 now = Content().anchoredPosition();
    if (dragging_ && dt > 0.0f) {
        // Smoothed, so one uneven frame at the end of a flick does not decide the coast.
        glm::vec2 measured = (now - lastContent_) / dt;
        // At dt = 0.02 the new measurement weighs 0.2; from dt = 0.1 upwards it replaces the old
        // speed. Holding the pointer still measures zero, so the speed fades before release.
        velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
    } else if (!dragging_ && inertia && velocity_ != glm::vec2(0.0f)) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second.
        velocity_ *= std::pow(decelerationRate, dt);
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(velocity_[axis]) < kRestingSpeed)
                velocity_[axis] = 0.0f;
        }
        glm::vec2 wanted = velocity_ * dt;
        glm::vec2 moved = MoveContent(wanted);
        for (int axis = 0; axis < 2; ++axis) {
            // Reaching an edge ends the coast along that axis.
            if (std::abs(moved[axis] - wanted[axis]) > kStill)
                velocity_[axis] = 0.0f;
        }
    } else if (!dragging_) {
        velocity_ = glm::vec2(0.0f);
    }
    // Content that grew or shrank (rows added, say) goes back within its edges.
    MoveContent(glm::vec2(0.0f));
    // Taken after all of this frame's moves, so the next measurement covers just what happens from
    // here on.
    lastContent_ = Content().anchoredPosition();
    // MoveContent returns early when nothing moved, yet a resized content or view still changes
    // the handle's size.
    UpdateScrollbars();
}

void ScrollRect::OnUiDragStart(const UiPointerEvent& event) {
    // Measured from the press position, so movement made before the drag was reported counts too.
    auto pointer = View().ScreenPointToLocal(event.pressPosition);
    if (!content || !pointer)
        return;
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    dragStartContent_ = Content().anchoredPosition();
    dragStartPointer_ = *pointer;
}

void ScrollRect::OnUiDrag(const UiPointerEvent& event) {
    if (!dragging_)
        return;
    auto pointer = View().ScreenPointToLocal(event.position);
    if (!pointer)
        return;
    // From the press, not the last frame, so the content stays under the finger.
    glm::vec2 wanted = dragStartContent_ + (*pointer - dragStartPointer_);
    // MoveContent takes a relative step, so the current position is subtracted from the wanted
    // one.
    MoveContent(wanted - Content().anchoredPosition());
}

void ScrollRect::OnUiDragEnd(const UiPointerEvent& /*event*/) {
    // velocity_ is kept, since the coast in LateUpdate starts from it.
    dragging_ = false;
}

}  // namespace engine
