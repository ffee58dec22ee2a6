#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/ui_pointer_target.h"
#include "platform/ui/ui_tree.h"

namespace engine {

class InputField;
class PointerInput;

// Routes one pointer gesture to the UI.
//
// The UI takes a press when it lands on a raycast-target graphic of a screen canvas (see
// RaycastUi): a control, or any panel or picture, interactable or not, unless a CanvasGroup
// above it lets the pointer through. It then owns the gesture until the release and the world
// never hears of it; a press anywhere else goes to the world.
//
// From the graphic hit, the nearest component above that takes presses gets the press and the
// release (`clicked` when the release lands on it again), and the nearest that takes drags gets
// the drag once the pointer has moved 10 reference pixels. When those differ (a button in a
// scroll view) the drag ends the press without a click.
//
// A press that is not on the focused input field ends its edit.
class UiGesture {
public:
    // Lays the UI out and lists it; called only when the gesture needs to look.
    using Walk = std::function<const std::vector<UiNode>&()>;

    // One pointer phase; true while the current gesture belongs to the UI.
    bool Handle(const PointerInput& pointer, const Walk& walk);

    InputField* focused() const;
    void SetFocus(InputField& field);
    void ClearFocus(const InputField& field);

private:
    void Begin(glm::vec2 at, const std::vector<UiNode>& nodes);
    void Move(glm::vec2 at);
    // A cancelled gesture (`released` false) ends the same way, but clicks nothing.
    void End(glm::vec2 at, const std::vector<UiNode>& nodes, bool released);
    UiPointerEvent EventAt(glm::vec2 at) const;

    bool active_ = false;
    bool dragging_ = false;
    Ref<Component> press_;
    Ref<Component> drag_;
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 lastPosition_{0.0f};
    float dragThreshold_ = 0.0f;
    Ref<InputField> focused_;
};

}  // namespace engine
