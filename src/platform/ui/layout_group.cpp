#include "platform/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void LayoutGroup::Apply() {
    RectTransform& self = RequireRect(*this);
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf())
            continue;
        if (auto* rect = RectOf(child->gameObject()))
            children.push_back(rect);
    }
    const glm::vec2 size = self.size();
    const glm::vec2 inner(size.x - padding.left - padding.right,
                          size.y - padding.top - padding.bottom);
    const int perRow = std::max(1, columns);
    const glm::vec2 corner(0.0f, 1.0f);

    // Sizes first: the group's own length may depend on them.
    std::vector<glm::vec2> offsets;  // of each child's top left from the inner top left, y down
    float along = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        child.SetAnchors(corner, corner);
        switch (arrangement) {
            case Arrangement::Vertical:
                if (stretchAcross)
                    child.sizeDelta.x = inner.x;
                offsets.emplace_back(0.0f, along);
                along += child.sizeDelta.y + spacing;
                break;
            case Arrangement::Horizontal:
                if (stretchAcross)
                    child.sizeDelta.y = inner.y;
                offsets.emplace_back(along, 0.0f);
                along += child.sizeDelta.x + spacing;
                break;
            case Arrangement::Grid: {
                child.sizeDelta = cellSize;
                const int index = static_cast<int>(i);
                const int columnIndex = index % perRow;
                const int rowIndex = index / perRow;  // whole rows above this cell
                auto column = static_cast<float>(columnIndex);
                auto row = static_cast<float>(rowIndex);
                offsets.emplace_back(column * (cellSize.x + spacing), row * (cellSize.y + spacing));
                break;
            }
        }
    }

    if (fitContent) {
        const int n = static_cast<int>(children.size());
        const float gaps = n > 0 ? spacing : 0.0f;
        if (arrangement == Arrangement::Horizontal) {
            self.sizeDelta.x += padding.left + padding.right + along - gaps - size.x;
        } else {
            float content = along - gaps;
            if (arrangement == Arrangement::Grid) {
                const int rowCount = (n + perRow - 1) / perRow;  // the last row may be part full
                auto rows = static_cast<float>(rowCount);
                content = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing : 0.0f;
            }
            self.sizeDelta.y += padding.top + padding.bottom + content - size.y;
        }
    }

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        glm::vec2 s = child.sizeDelta;
        child.SetAnchoredPosition({padding.left + offsets[i].x + child.pivot.x * s.x,
                                   -(padding.top + offsets[i].y) - (1.0f - child.pivot.y) * s.y});
    }
}

}  // namespace engine
