/*
 * Lays out an object's active children in two passes. The first sizes them and records each one's
 * offset from the inner top left corner, and the second turns the offsets into anchored positions.
 * Between the two the group may resize itself to its content, which is why placing has to wait.
 * Enabling registers the group with its rect and the UiSystem, and disabling removes it from both.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

void LayoutGroup::OnEnable() {
    link_.Join(*this, &UiParts::layouts);
    World::Current().GetSubsystem<UiSystem>().AddLayout(*this);
}

void LayoutGroup::OnDisable() {
    link_.Leave(*this, &UiParts::layouts);
    if (auto* ui = World::Current().FindSubsystem<UiSystem>())
        ui->RemoveLayout(*this);
}

void LayoutGroup::Apply(const Rect* parentRect) {
    RectTransform& self = RequireRect(*this);
    children_.clear();
    for (RectTransform* child : self.childRects()) {
        if (child->gameObject().activeSelf())
            children_.push_back(child);
    }
    const Rect box = self.RectIn(parentRect);
    const glm::vec2 size(box.width, box.height);
    const glm::vec2 inner(size.x - padding.left - padding.right,
                          size.y - padding.top - padding.bottom);
    // Keeps a column count of zero or less from dividing by zero below.
    const int perRow = std::max(1, columns);
    const glm::vec2 corner(0.0f, 1.0f);

    // Sizes first: the group's own length may depend on them. Each offset is of a child's top
    // left from the inner top left, y down.
    offsets_.clear();
    float along = 0.0f;
    for (size_t i = 0; i < children_.size(); ++i) {
        RectTransform& child = *children_[i];
        switch (arrangement) {
            case Arrangement::Vertical:
                if (stretchAcross)
                    child.sizeDelta.x = inner.x;
                offsets_.emplace_back(0.0f, along);
                // Adds a gap after the last child too, which the fitting step takes off again.
                along += child.sizeDelta.y + spacing;
                break;
            case Arrangement::Horizontal:
                if (stretchAcross)
                    child.sizeDelta.y = inner.y;
                offsets_.emplace_back(along, 0.0f);
                along += child.sizeDelta.x + spacing;
                break;
            case Arrangement::Grid: {
                child.sizeDelta = cellSize;
                const int index = static_cast<int>(i);
                // With 3 columns, index 4 is column 1 of row 1. Cells of 100 with spacing 10 put
                // it at (110, 110).
                const int columnIndex = index % perRow;
                const int rowIndex = index / perRow;  // whole rows above this cell
                auto column = static_cast<float>(columnIndex);
                auto row = static_cast<float>(rowIndex);
                offsets_.emplace_back(column * (cellSize.x + spacing),
                                      row * (cellSize.y + spacing));
                break;
            }
        }
    }

    // Adds the missing length to sizeDelta instead of assigning it, so the result is also right
    // when the group's anchors stretch with its parent. Three rows of 50 with spacing 10 and
    // padding 5 at both ends need 180, so a group 100 high gains 80.
    if (fitContent) {
        const int n = static_cast<int>(children_.size());
        const float gaps = n > 0 ? spacing : 0.0f;
        if (arrangement == Arrangement::Horizontal) {
            self.sizeDelta.x += padding.left + padding.right + along - gaps - size.x;
        } else {
            float content = along - gaps;
            if (arrangement == Arrangement::Grid) {
                // Rounds up: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows.
                const int rowCount = (n + perRow - 1) / perRow;  // the last row may be part full
                auto rows = static_cast<float>(rowCount);
                content = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing : 0.0f;
            }
            self.sizeDelta.y += padding.top + padding.bottom + content - size.y;
        }
    }

    // Read again because fitting may have changed the size, and the children's anchor corner moves
    // with it.
    const Rect fitted = self.RectIn(parentRect);
    for (size_t i = 0; i < children_.size(); ++i) {
        RectTransform& child = *children_[i];
        glm::vec2 s = child.sizeDelta;
        // Place wants the pivot's position with y up, hence the negated y. With no padding or
        // offset, a 100 × 50 child with a centred pivot goes to (50, -25).
        child.Place(corner, corner,
                    {padding.left + offsets_[i].x + child.pivot.x * s.x,
                     -(padding.top + offsets_[i].y) - (1.0f - child.pivot.y) * s.y},
                    fitted);
    }
}

}  // namespace engine
