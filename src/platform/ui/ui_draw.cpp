/*
 * Turns the walked UI nodes into draw items grouped by canvas. It first gathers the tints that
 * controls impose on their target graphics, then visits the nodes in order, combining colour, tint
 * and group alpha before asking each graphic to fill its item. Items are appended, so whatever the
 * list already holds stays.
 */
#include "platform/ui/ui_draw.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {

namespace {
// Strict comparisons: rects that merely share an edge do not overlap, so an item just touching its
// clip is dropped.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

using Tint = std::pair<const Graphic*, Color>;

// The tint of every graphic a control targets, sorted by graphic for lookup.
std::vector<Tint> Tints(const std::vector<UiNode>& nodes) {
    std::vector<Tint> tints;
    for (const UiNode& node : nodes) {
        // The target may sit on another node than its control, so tints are collected from all
        // nodes before anything is drawn.
        for (const Selectable* control : node.rect->parts().controls) {
            if (const Graphic* target = control->targetGraphic.Get())
                tints.emplace_back(target, control->TintUnder(node.interactable));
        }
    }
    // A graphic targeted twice takes the tint of the control met last, as a map's would.
    std::stable_sort(tints.begin(), tints.end(),
                     [](const Tint& a, const Tint& b) { return a.first < b.first; });
    return tints;
}

const Color* TintOf(const std::vector<Tint>& tints, const Graphic* graphic) {
    // upper_bound lands just past the last entry for this graphic, so the one before it is the
    // tint met last, provided the sort kept equal entries in order.
    auto end = std::upper_bound(tints.begin(), tints.end(), graphic,
                                [](const Graphic* g, const Tint& t) { return g < t.first; });
    return end != tints.begin() && std::prev(end)->first == graphic ? &std::prev(end)->second
                                                                    : nullptr;
}

// The item for a node's graphic, or nothing to draw.
std::optional<UiDrawItem> ItemFor(const UiNode& node, const Graphic& graphic, Color color) {
    UiDrawItem item;
    item.transform = node.toTarget;
    item.rect = node.box;
    item.color = color;
    item.clipped = node.clipped;
    item.clip = node.clip;
    if (!graphic.FillDrawItem(item))
        return std::nullopt;
    // Tested after FillDrawItem, on the rect the graphic left in the item. The bounds are taken
    // under the item's transform to be comparable with the clip.
    if (item.clipped && !Overlaps(BoundsUnder(item.rect, item.transform), item.clip))
        return std::nullopt;
    return item;
}
}  // namespace

void CollectUiDraw(const std::vector<UiNode>& nodes, UiDrawList& list) {
    auto tints = Tints(nodes);
    const Canvas* current = nullptr;
    for (const UiNode& node : nodes) {
        // A new entry starts whenever the canvas changes, so a canvas's nodes must be adjacent in
        // the walk or it would get several entries. This comes before the graphic checks, so a
        // canvas with nothing visible still gets its entry.
        if (node.canvas != current) {
            current = node.canvas;
            list.canvases.push_back({!current->isScreenSpace(), current->sortOrder, {}});
        }
        const Graphic* graphic = GraphicOf(*node.rect);
        if (!graphic)
            continue;
        Color color = graphic->color;
        if (const Color* tint = TintOf(tints, graphic))
            color *= *tint;
        color.a *= node.alpha;
        // Skips fully transparent graphics before the cost of building their items.
        if (color.a <= 0.0f)
            continue;
        if (auto item = ItemFor(node, *graphic, color))
            list.canvases.back().items.push_back(std::move(*item));
    }
}

}  // namespace engine
