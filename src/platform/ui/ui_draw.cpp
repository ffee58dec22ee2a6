#include "platform/ui/ui_draw.h"

#include <optional>
#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {

namespace {
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::unordered_map<const Graphic*, Color> Tints(const std::vector<UiNode>& nodes) {
    std::unordered_map<const Graphic*, Color> tints;
    for (const UiNode& node : nodes) {
        for (const Selectable* control : node.rect->parts().controls) {
            if (const Graphic* target = control->targetGraphic.Get())
                tints[target] = control->CurrentTint();
        }
    }
    return tints;
}

// The item for a node's graphic, or nothing to draw.
std::optional<UiDrawItem> ItemFor(const UiNode& node, const Graphic& graphic, Color color) {
    UiDrawItem item;
    item.transform = node.toTarget;
    item.rect = node.rect->rect();
    item.color = color;
    item.clipped = node.clipped;
    item.clip = node.clip;
    if (!graphic.FillDrawItem(item))
        return std::nullopt;
    if (item.clipped && !Overlaps(BoundsUnder(item.rect, item.transform), item.clip))
        return std::nullopt;
    return item;
}
}  // namespace

void CollectUiDraw(const std::vector<UiNode>& nodes, UiDrawList& list) {
    auto tints = Tints(nodes);
    const Canvas* current = nullptr;
    for (const UiNode& node : nodes) {
        if (node.canvas != current) {
            current = node.canvas;
            list.canvases.push_back({!current->isScreenSpace(), current->sortOrder, {}});
        }
        const Graphic* graphic = GraphicOf(*node.rect);
        if (!graphic)
            continue;
        Color color = graphic->color;
        if (auto tint = tints.find(graphic); tint != tints.end())
            color *= tint->second;
        color.a *= node.alpha;
        if (color.a <= 0.0f)
            continue;
        if (auto item = ItemFor(node, *graphic, color))
            list.canvases.back().items.push_back(std::move(*item));
    }
}

}  // namespace engine
