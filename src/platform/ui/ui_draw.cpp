#include "platform/ui/ui_draw.h"

#include <unordered_map>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
// The largest rect of the picture's aspect ratio centred in `r`.
Rect FitAspect(const Rect& r, const Sprite& sprite) {
    if (sprite.width <= 0 || sprite.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    Rect fitted = r;
    if (r.width / r.height > aspect) {
        fitted.width = r.height * aspect;
        fitted.x += (r.width - fitted.width) * 0.5f;
    } else {
        fitted.height = r.width / aspect;
        fitted.y += (r.height - fitted.height) * 0.5f;
    }
    return fitted;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::unordered_map<const Graphic*, Color> Tints(const std::vector<UiNode>& nodes) {
    std::unordered_map<const Graphic*, Color> tints;
    for (const UiNode& node : nodes) {
        for (const Selectable* control : node.rect->gameObject().GetComponents<Selectable>()) {
            if (!control->isActiveAndEnabled())
                continue;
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
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        item.kind = UiDrawItem::Kind::Quad;
        item.sprite = image->sprite;
        if (image->preserveAspect && image->sprite)
            item.rect = FitAspect(item.rect, *image->sprite);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        if (text->text().empty() && text->caretByte() < 0)
            return std::nullopt;
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->text();
        item.fontSize = text->fontSize;
        item.align = text->alignment;
        item.wrap = text->wrap;
        item.caret = text->caretByte();
    } else {
        return std::nullopt;
    }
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
        const Graphic* graphic = GraphicOf(node.rect->gameObject());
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
