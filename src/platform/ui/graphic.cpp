#include "platform/ui/graphic.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas_group.h"

namespace engine {

bool GroupsAllowInteraction(const Component& element) {
    for (const Transform* t = &element.transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable)
                return false;
        }
    }
    return true;
}

}  // namespace engine
