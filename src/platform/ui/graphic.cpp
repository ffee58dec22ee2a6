/*
 * Climbs from the element's own rect to the root and answers false at the first enabled group that
 * is not interactable.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas_group.h"

namespace engine {

bool GroupsAllowInteraction(const Component& element) {
    for (const RectTransform* r = &RequireRect(element); r; r = r->parentRect()) {
        for (const CanvasGroup* group : r->parts().groups) {
            if (!group->interactable)
                return false;
        }
    }
    return true;
}

}  // namespace engine
