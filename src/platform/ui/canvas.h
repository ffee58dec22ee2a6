#pragma once

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// The root of a tree of UI elements; needs a RectTransform on its object.
//
// A screen-space canvas lays its elements out on the portrait reference screen of 720 × 1280
// and shows them scaled by the smaller of width / 720 and height / 1280. So the whole reference
// layout always fits: on a taller or wider screen the canvas's rect grows along the long side
// (by the screen's extra length divided by the scale), and elements anchored to the edges follow
// them. Its own Transform plays no part in where it shows.
//
// A world-space canvas is a rect in the world, placed by its Transform (name labels and emoji
// above racers). It is drawn with the scene and never takes the pointer.
//
// A canvas under another canvas is an ordinary rect of the outer one.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Screen canvases with a higher order draw on top and take the pointer first.
    int sortOrder = 0;

    // Reference pixels to screen pixels for a screen of this size.
    static float ScaleFor(int screenWidth, int screenHeight);
    // 1 for world canvases.
    float scaleFactor() const;
    bool isScreenSpace() const { return renderMode == RenderMode::ScreenSpaceOverlay; }
    // Not under another canvas.
    bool isRootCanvas() const;
    // The size of a root screen canvas's rect: the screen in reference pixels.
    glm::vec2 screenSizeInUnits() const;
    // The world space of the object tree to this canvas's target space.
    glm::mat4 TargetFromWorld();

    void OnEnable() override;
    void OnDisable() override;

private:
    UiPartLink<Canvas> link_;
};

}  // namespace engine
