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
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(RectTransform& rect, UiNode node, const glm::mat4& targetFromWorld,
           std::vector<UiNode>& out) {
    rect.Sync();
    const UiParts& parts = rect.parts();
    for (const CanvasGroup* group : parts.groups) {
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    node.rect = &rect;
    node.toTarget = targetFromWorld * rect.transform().localToWorldMatrix();
    out.push_back(node);

    for (LayoutGroup* layout : parts.layouts)
        layout->Apply();
    if (!parts.masks.empty()) {
        Rect own = BoundsUnder(rect.rect(), node.toTarget);
        node.clip = node.clipped ? Intersect(node.clip, own) : own;
        node.clipped = true;
    }
    for (Transform* child : rect.transform().children()) {
        if (!child->gameObject().activeSelf())
            continue;
        if (RectTransform* childRect = RectOf(child->gameObject()))
            Visit(*childRect, node, targetFromWorld, out);
    }
}
}  // namespace

std::vector<UiNode> WalkUi(const std::vector<Canvas*>& canvases) {
    std::vector<UiNode> nodes;
    for (Canvas* canvas : canvases) {
        UiNode root;
        root.canvas = canvas;
        Visit(RequireRect(*canvas), root, canvas->TargetFromWorld(), nodes);
    }
    return nodes;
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
        if (node.clipped && !node.clip.Contains(screenPoint))
            continue;
        Graphic* graphic = GraphicOf(*node.rect);
        if (!graphic || !graphic->raycastTarget)
            continue;
        auto local = PlanePointUnder(node.toTarget, screenPoint);
        if (local && node.rect->rect().Contains(*local))
            return graphic;
    }
    return nullptr;
}

}  // namespace engine
