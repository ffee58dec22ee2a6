/*
 * Turns pointer phases into calls on UI components. A press goes through Begin, which remembers
 * who takes the press and who takes the drag; Move starts and feeds the drag, and End closes both.
 * The targets are kept as Refs and looked up again before each call, so one that no longer
 * resolves is skipped. The focused input field is held here too, because a press elsewhere has to
 * end its edit.
 */
#include "platform/ui/ui_gesture.h"

#include "platform/input/pointer_input.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
// In reference pixels, so a drag feels the same on every screen.
constexpr float kDragThreshold = 10.0f;

UiPointerTarget* TargetOf(const Ref<Component>& ref) {
    return dynamic_cast<UiPointerTarget*>(ref.Get());
}

struct Targets {
    Ref<Component> press;
    Ref<Component> drag;
};

// The walk climbs from the hit, so the first taker found is the nearest. A component that takes
// both fills both fields; a null hit leaves both empty.
Targets TargetsAbove(const Graphic* hit) {
    Targets found;
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* target = dynamic_cast<UiPointerTarget*>(component.get());
            if (!target)
                continue;
            if (!found.press && target->TakesPress())
                found.press = component.get();
            if (!found.drag && target->TakesDrag())
                found.drag = component.get();
        }
    }
    return found;
}
}  // namespace

bool UiGesture::Handle(const PointerInput& pointer, const Walk& walk) {
    if (pointer.pressedThisFrame())
        Begin(pointer.position(), walk());
    // Read before End clears active_, so the release itself still counts as the UI's.
    const bool owned = active_;
    if (active_)
        Move(pointer.position());
    if (active_ && pointer.releasedThisFrame())
        End(pointer.position(), walk(), true);
    else if (active_ && pointer.cancelledThisFrame())
        End(pointer.position(), walk(), false);
    return owned;
}

void UiGesture::Begin(glm::vec2 at, const std::vector<UiNode>& nodes) {
    Graphic* hit = RaycastUi(nodes, at);
    Targets targets = TargetsAbove(hit);
    // Runs before the early return below, so a press on the world ends the edit too.
    if (InputField* field = focused_.Get(); field && targets.press.Get() != field) {
        field->DeactivateInputField();
    }
    active_ = hit != nullptr;
    if (!active_)
        return;
    dragging_ = false;
    press_ = targets.press;
    drag_ = targets.drag;
    pressPosition_ = lastPosition_ = at;
    Canvas* canvas = RequireRect(*hit).rootCanvas();
    // With a scale factor of 2, the drag starts 20 screen pixels from the press.
    dragThreshold_ = kDragThreshold * (canvas ? canvas->scaleFactor() : 1.0f);
    if (UiPointerTarget* target = TargetOf(press_))
        target->OnUiPress(EventAt(at));
}

void UiGesture::Move(glm::vec2 at) {
    if (at == lastPosition_)
        return;
    UiPointerEvent event = EventAt(at);
    if (!dragging_ && drag_ && glm::distance(at, pressPosition_) >= dragThreshold_) {
        dragging_ = true;
        // press_ is emptied so that End sends no second release. A slider that takes both keeps
        // its press and gets a drag end and then a release.
        if (press_ != drag_) {
            if (UiPointerTarget* target = TargetOf(press_))
                target->OnUiRelease(event, false);
            press_ = {};
        }
        if (UiPointerTarget* target = TargetOf(drag_))
            target->OnUiDragStart(event);
    }
    if (dragging_) {
        if (UiPointerTarget* target = TargetOf(drag_))
            target->OnUiDrag(event);
    }
    lastPosition_ = at;
}

void UiGesture::End(glm::vec2 at, const std::vector<UiNode>& nodes, bool released) {
    UiPointerEvent event = EventAt(at);
    // Copied and cleared first, so the callbacks run with the gesture already over.
    Ref<Component> press = press_;
    Ref<Component> drag = dragging_ ? drag_ : Ref<Component>();
    active_ = dragging_ = false;
    press_ = drag_ = {};
    if (UiPointerTarget* target = TargetOf(drag))
        target->OnUiDragEnd(event);
    if (UiPointerTarget* target = TargetOf(press)) {
        bool clicked = released && TargetsAbove(RaycastUi(nodes, at)).press == press;
        target->OnUiRelease(event, clicked);
    }
}

UiPointerEvent UiGesture::EventAt(glm::vec2 at) const {
    return {at, pressPosition_, at - lastPosition_};
}

InputField* UiGesture::focused() const {
    return focused_.Get();
}

void UiGesture::SetFocus(InputField& field) {
    InputField* previous = focused_.Get();
    // Set before the old field is deactivated: a ClearFocus from that field then no longer matches
    // and leaves the new focus alone.
    focused_ = &field;
    if (previous && previous != &field)
        previous->DeactivateInputField();
}

void UiGesture::ClearFocus(const InputField& field) {
    if (focused_.Get() == &field)
        focused_ = {};
}

}  // namespace engine
