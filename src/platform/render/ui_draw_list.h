#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/color.h"
#include "platform/render/rect.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One thing to draw, in draw order. `transform` maps the item's own units (where `rect` lives)
// to its canvas's target space: screen pixels with the origin at the bottom left for screen
// canvases, world units for world canvases.
struct UiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    glm::mat4 transform{1.0f};
    Rect rect;
    Color color = colors::white;  // alpha already multiplied by enclosing alpha groups
    SpriteRef sprite;             // quads: the picture, or none for a solid colour
    // Quads: a camera's picture, shown in place of `sprite`.
    std::shared_ptr<const RenderTexture> renderTexture;
    std::string text;                    // text: UTF-8
    float fontSize = 32;                 // text: line height in the item's own units
    bool bold = false;                   // text: DejaVu Sans Bold instead of Regular
    Color shadowColor = colors::clear;   // text: drawn first, a little down and right
    Color outlineColor = colors::clear;  // text: an edge round each glyph, over the shadow
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    int caret = -1;        // text: byte offset of the caret, or -1 for none
    bool clipped = false;  // when set, nothing outside `clip` (target space) is drawn
    Rect clip;
};

struct UiCanvasDraw {
    bool worldSpace = false;
    int sortOrder = 0;
    std::vector<UiDrawItem> items;
};

struct UiDrawList {
    std::vector<UiCanvasDraw> canvases;
};

// The meeting point of the UI toolkit and the renderer: the toolkit sets `collect`, and the
// renderer calls it once per rendered frame, after LateUpdate.
class UiFrame : public Subsystem {
public:
    explicit UiFrame(World&) : Subsystem(SubsystemSlot::kUiFrame) {}
    std::function<void(UiDrawList&)> collect;
};

}  // namespace engine
