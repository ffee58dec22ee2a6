#pragma once

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_pointer_target.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: the pointer drags `content` inside `viewport`, and the scroll bars follow (and
// move the content when they are dragged or set). Movement is clamped to the content's edges;
// after a drag the content coasts on (in real time) and slows by `decelerationRate` per second.
// The viewport should carry a RectMask so rows clip to it, and the view a raycast-target
// background so a drag between rows still scrolls (CreateScrollView builds both).
//
// Positions run from 0, the start of the content (its left or top edge in view), to 1, its end.
// Content that fits in the view stays at the start. `content` must be a child of the viewport.
class ScrollRect final : public Component, public UiPointerTarget {
public:
    Ref<RectTransform> content;
    // The scroll view's own rect when empty.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    // Viewport units per second.
    glm::vec2 velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool TakesDrag() const override { return isActiveAndEnabled(); }
    void OnUiDragStart(const UiPointerEvent& event) override;
    void OnUiDrag(const UiPointerEvent& event) override;
    void OnUiDragEnd(const UiPointerEvent& event) override;

private:
    RectTransform& View() const;
    RectTransform& Content() const;
    // The content's bounding box in the viewport's units.
    Rect ContentBounds() const;
    bool Scrolls(int axis) const;
    // How far the content can move from its start position along each axis.
    glm::vec2 Hidden() const;
    float PositionOnAxis(int axis) const;
    void SetPositionOnAxis(int axis, float position);
    // Moves the content by up to `delta` (viewport units), kept within its edges; returns the move.
    glm::vec2 MoveContent(glm::vec2 delta);
    void UpdateScrollbars();

    bool dragging_ = false;
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 lastContent_{0.0f};
    glm::vec2 velocity_{0.0f};
    UiListenerToken horizontalToken_;
    UiListenerToken verticalToken_;
};

}  // namespace engine
