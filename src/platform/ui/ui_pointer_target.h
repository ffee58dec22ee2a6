#pragma once

#include <glm/glm.hpp>

namespace engine {

// One step of a pointer gesture, in screen pixels with the origin at the bottom left.
struct UiPointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of the gesture
};

// What a UI component implements to take part in pointer gestures (buttons, toggles, fields,
// sliders, scroll bars, scroll views). On a press the event system looks up from the element hit
// for the nearest component that takes presses and the nearest that takes drags; they may be
// different (a button in a scroll view) or the same (a slider).
class UiPointerTarget {
public:
    virtual ~UiPointerTarget() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }

    virtual void OnUiPress(const UiPointerEvent& /*event*/) {}
    // The end of a press: `clicked` when the release lands on this same target. A press that a
    // drag of another target took over ends here too, never clicked.
    virtual void OnUiRelease(const UiPointerEvent& /*event*/, bool /*clicked*/) {}

    virtual void OnUiDragStart(const UiPointerEvent& /*event*/) {}
    virtual void OnUiDrag(const UiPointerEvent& /*event*/) {}
    virtual void OnUiDragEnd(const UiPointerEvent& /*event*/) {}
};

}  // namespace engine
