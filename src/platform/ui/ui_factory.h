#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/render/color.h"
#include "platform/ui/track.h"

namespace engine {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class Transform;

// Ready-made element trees with a plain default look, like an editor's "create UI element"
// menu. Each is built whole before any of its parts wakes, centred in its parent at a default
// size; the caller sets anchors, position and size. Parts are named as listed so scripts and
// content can reach them.

// A root screen canvas.
Canvas& CreateCanvas(std::string name, int sortOrder = 0);
// A world canvas `size` world units across under `parent` (a racer, say), placed by its Transform.
Canvas& CreateWorldCanvas(std::string name, Transform* parent, glm::vec2 size);

Image& CreatePanel(std::string name, RectTransform& parent, Color color = colors::white);
Text& CreateText(std::string name, RectTransform& parent, std::string text, float fontSize = 32.0f);
// Parts: "Label" (Text).
Button& CreateButton(std::string name, RectTransform& parent, std::string label);
// Parts: "Box" (Image), "Checkmark" (Image, the toggle's graphic), "Label" (Text).
Toggle& CreateToggle(std::string name, RectTransform& parent, std::string label);
// Parts: "Placeholder" and "Text" (Text).
InputField& CreateInputField(std::string name, RectTransform& parent, std::string placeholder);
// Parts: "Background", "Fill" and "Handle" (Image), all children of the slider, its track.
Slider& CreateSlider(std::string name, RectTransform& parent);
// Parts: "Handle" (Image).
Scrollbar& CreateScrollbar(std::string name, RectTransform& parent, TrackDirection direction);
enum class ScrollAxis { Vertical, Horizontal };
// A list that scrolls along one axis. Parts: "Viewport" (RectMask), its child "Content" (a
// column or row LayoutGroup that fits its items: put them under scrollRect.content) and
// "Scrollbar" along the right or the bottom edge.
ScrollRect& CreateScrollView(std::string name, RectTransform& parent,
                             ScrollAxis axis = ScrollAxis::Vertical);

}  // namespace engine
