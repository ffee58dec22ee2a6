#pragma once

#include <vector>

#include "platform/render/ui_draw_list.h"
#include "platform/ui/ui_tree.h"

namespace engine {

// Fills `list` from a walk: one entry per root canvas in the walk's order, its items in draw
// order. Colours carry the tint of the control that targets the graphic and the alpha of the
// groups above it; invisible items, empty labels and items wholly outside their clip are left
// out.
void CollectUiDraw(const std::vector<UiNode>& nodes, UiDrawList& list);

}  // namespace engine
