#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Places the active children of its object one after another, from the top left of its rect:
// a column, a row, or a grid of equal cells filled row by row. It drives each child's anchors
// (to the top left corner) and anchored position, and with fitContent its own length along the
// way it grows, so a scroll view's content holds exactly its rows. The UI applies every enabled
// group as the pointer phase begins (before Update) and again in its layout walk after LateUpdate.
class LayoutGroup final : public Component {
public:
    enum class Arrangement { Vertical, Horizontal, Grid };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Arrangement arrangement = Arrangement::Vertical;
    Padding padding;
    float spacing = 0.0f;
    // Column and row: every child takes the full inner width (height) of the group.
    bool stretchAcross = true;
    // Grid: each child is sized to the cell.
    glm::vec2 cellSize{100.0f};
    int columns = 3;
    bool fitContent = false;

    // Places the children in the group's rect, itself laid out inside `parentRect` (null for a
    // root), as the UI's walk knows it.
    void Apply(const Rect* parentRect);

    void OnEnable() override;
    void OnDisable() override;

private:
    UiPartLink<LayoutGroup> link_;
    // Kept between frames so that laying out allocates nothing.
    std::vector<RectTransform*> children_;
    std::vector<glm::vec2> offsets_;
};

}  // namespace engine
