#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ui_draw_list.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// One active element as the UI sees it this frame.
struct UiNode {
    RectTransform* rect = nullptr;
    Rect box;                  // its rect in own units, as laid out
    Canvas* canvas = nullptr;  // the root canvas it is under
    glm::mat4 toTarget{1.0f};  // own units to the canvas's target space
    float alpha = 1.0f;        // product of the CanvasGroups on it and above it
    bool blocksRaycasts = true;
    bool interactable = true;  // every CanvasGroup on it and above it lets controls work
    bool clipped = false;
    Rect clip;  // target space, from the RectMasks above it
};

// Every active element under the given root canvases, canvas by canvas in the order given and
// depth first in sibling order within each: the draw order. Objects without a RectTransform
// end their branch. On the way down each element is synced and each LayoutGroup places its
// children before they are visited, so the walk is also the layout pass; each element's rect
// comes from its parent's, so the walk costs the same for every element however deep.
// `nodes` is cleared first; its storage is reused.
void WalkUi(const std::vector<Canvas*>& canvases, std::vector<UiNode>& nodes);

// The graphic an element draws (its first enabled one), or null.
Graphic* GraphicOf(const RectTransform& element);

// What the pointer hits at a screen point: the last drawn enabled raycast-target graphic under
// it on a screen canvas, inside its clips and under no group that lets the pointer through.
Graphic* RaycastUi(const std::vector<UiNode>& nodes, glm::vec2 screenPoint);

}  // namespace engine
