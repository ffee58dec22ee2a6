/*
 * Flattens canvas trees into one list of nodes, laying elements out on the way, and answers hit
 * tests from that list. Visit takes its node by value, so alpha, raycast flags and clip pass down
 * a branch without leaking to siblings. RaycastUi reads the list backwards and so relies on it
 * being in draw order.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not meet give zero size, not a negative one: spans 0 to 50 and 80 to 200 give
    // x = 80, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(RectTransform& rect, UiNode node, const Rect* parentBox,
           const glm::mat4& targetFromWorld, std::vector<UiNode>& out) {
    if (parentBox)
        rect.SyncIn(*parentBox);
    else
        rect.Sync();
    const UiParts& parts = rect.parts();
    // Groups only ever narrow the flags: once one above says false, none below can restore it.
    // Alpha multiplies, so 0.5 inside 0.5 gives 0.25.
    for (const CanvasGroup* group : parts.groups) {
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
    node.rect = &rect;
    node.box = rect.RectIn(parentBox);
    node.toTarget = targetFromWorld * rect.transform().localToWorldMatrix();
    // Runs before the node is stored and the children are visited, so both see the final box.
    for (LayoutGroup* layout : parts.layouts) {
        layout->Apply(parentBox);
        // A group that fits its content may have changed its own size.
        node.box = rect.RectIn(parentBox);
    }
    out.push_back(node);

    if (!parts.masks.empty()) {
        // Worked out after the node is stored, so a mask clips its descendants but not its own
        // element. Nested masks intersect.
        Rect own = BoundsUnder(node.box, node.toTarget);
        node.clip = node.clipped ? Intersect(node.clip, own) : own;
        node.clipped = true;
    }
    const Rect box = node.box;
    for (RectTransform* child : rect.childRects()) {
        // activeSelf is enough, as the walk does not go below an inactive element.
        if (child->gameObject().activeSelf())
            Visit(*child, node, &box, targetFromWorld, out);
    }
}
}  // namespace

void WalkUi(const std::vector<Canvas*>& canvases, std::vector<UiNode>& nodes) {
    nodes.clear();
    for (Canvas* canvas : canvases) {
        RectTransform& root = RequireRect(*canvas);
        UiNode node;
        node.canvas = canvas;
        // A root canvas may still sit in a plain rect of its own parent.
        const RectTransform* parent = root.parentRect();
        const Rect parentBox = parent ? parent->rect() : Rect{};
        Visit(root, node, parent ? &parentBox : nullptr, canvas->TargetFromWorld(), nodes);
    }
}

Graphic* GraphicOf(const RectTransform& element) {
    const auto& graphics = element.parts().graphics;
    return graphics.empty() ? nullptr : graphics.front();
}

Graphic* RaycastUi(const std::vector<UiNode>& nodes, glm::vec2 screenPoint) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& node = *it;
        if (!node.canvas->isScreenSpace() || !node.blocksRaycasts)
            continue;
        // The clip is in target space and takes the screen point as it is; the box is in the
        // element's own units, so the point is mapped back through toTarget for the last test.
        if (node.clipped && !node.clip.Contains(screenPoint))
            continue;
        Graphic* graphic = GraphicOf(*node.rect);
        // Only the first graphic counts; if it is no raycast target, the search goes on to
        // elements drawn earlier.
        if (!graphic || !graphic->raycastTarget)
            continue;
        auto local = PlanePointUnder(node.toTarget, screenPoint);
        if (local && node.box.Contains(*local))
            return graphic;
    }
    return nullptr;
}

}  // namespace engine
