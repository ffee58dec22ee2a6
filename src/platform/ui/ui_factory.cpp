/*
 * Assembles ready-made canvases, panels, texts and controls. Each builder makes a root object,
 * sizes it, hangs graphics and child parts on it, and points the control's references at those
 * parts before it returns the component. The canvas and control builders hold a World::BuildScope
 * until they return, so a component's references are in place before it wakes. The scroll view
 * builder calls the scrollbar builder inside its own scope and then lays the returned bar out
 * anew.
 */
#include "platform/ui/ui_factory.h"

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {

namespace {
// Shared palette: kControl for surfaces and handles, kTrack for the rails behind them, kAccent for
// the checkmark and the slider's fill, kInk for text and kHint for placeholders.
const Color kControl = Hex(0xf4f4f4);
const Color kTrack = Hex(0x9aa3ad);
const Color kAccent = Hex(0x3d8bfd);
const Color kInk = Hex(0x26292e);
const Color kHint = Hex(0x8a9099);

RectTransform& Part(std::string name, RectTransform& parent) {
    return CreateUiObject(std::move(name), parent);
}

Image& AddImage(RectTransform& rect, Color color) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    return image;
}

Text& AddText(RectTransform& rect, std::string text, float fontSize, Color color) {
    Text& label = rect.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    return label;
}
}  // namespace

Canvas& CreateCanvas(std::string name, int sortOrder) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name));
    Canvas& canvas = rect.gameObject().AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Canvas& CreateWorldCanvas(std::string name, Transform* parent, glm::vec2 size) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    rect.sizeDelta = size;
    Canvas& canvas = rect.gameObject().AddComponent<Canvas>();
    // Set while the build scope is still open, so the canvas wakes already in world space and not
    // first as a screen canvas.
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    return canvas;
}

Image& CreatePanel(std::string name, RectTransform& parent, Color color) {
    return AddImage(CreateUiObject(std::move(name), parent), color);
}

Text& CreateText(std::string name, RectTransform& parent, std::string text, float fontSize) {
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    // The height follows the font size, leaving half a line to spare: the default 32 gives a box
    // 400 by 48.
    rect.sizeDelta = {400, fontSize * 1.5f};
    return AddText(rect, std::move(text), fontSize, kInk);
}

Button& CreateButton(std::string name, RectTransform& parent, std::string label) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    rect.sizeDelta = {320, 90};
    // The image sits on the button's own object, so no reference to it is set here; the toggle and
    // the slider keep theirs on a child and must name it through targetGraphic.
    AddImage(rect, kControl);
    Button& button = rect.gameObject().AddComponent<Button>();
    RectTransform& text = Part("Label", rect);
    text.StretchToParent(8);
    AddText(text, std::move(label), 36, kInk);
    return button;
}

Toggle& CreateToggle(std::string name, RectTransform& parent, std::string label) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    rect.sizeDelta = {320, 60};
    Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
    // The toggle's own object gets no image, so presses reach it through its parts: the gesture
    // code climbs from the graphic hit to the nearest component that takes presses.
    RectTransform& box = Part("Box", rect);
    box.SetAnchors({0, 0.5f}, {0, 0.5f});
    box.sizeDelta = {50, 50};
    // The box hangs on the middle of the left edge. Being 50 wide and centred on its position, it
    // needs x = 25 to sit flush with that edge.
    box.SetAnchoredPosition({25, 0});
    toggle.targetGraphic = AddImage(box, kControl);
    // A child of the box, not of the toggle, so it follows the box and is drawn over it.
    RectTransform& mark = Part("Checkmark", box);
    mark.StretchToParent(10);
    toggle.graphic = AddImage(mark, kAccent);
    RectTransform& text = Part("Label", rect);
    text.SetAnchors({0, 0}, {1, 1});
    // Leaves room for the box. At the default width of 320 the label is 320 - 70 = 250 wide, and
    // the shift of 35 puts it from x = 70 to x = 320, a gap of 20 after the box.
    text.sizeDelta = {-70, 0};
    text.SetAnchoredPosition({35, 0});
    Text& caption = AddText(text, std::move(label), 32, kInk);
    caption.alignment = TextAlign::MiddleLeft;
    caption.raycastTarget = true;  // a tap on the words flips it too
    return toggle;
}

InputField& CreateInputField(std::string name, RectTransform& parent, std::string placeholder) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    rect.sizeDelta = {400, 80};
    AddImage(rect, kControl);
    InputField& field = rect.gameObject().AddComponent<InputField>();
    RectTransform& hint = Part("Placeholder", rect);
    hint.StretchToParent(14);
    Text& hintText = AddText(hint, std::move(placeholder), 32, kHint);
    hintText.alignment = TextAlign::MiddleLeft;
    field.placeholder = hintText;
    RectTransform& shown = Part("Text", rect);
    // Same margin, font size and alignment as the placeholder, so typed text starts exactly where
    // the hint stood.
    shown.StretchToParent(14);
    Text& shownText = AddText(shown, "", 32, kInk);
    shownText.alignment = TextAlign::MiddleLeft;
    // Keeps a long entry on a single line instead of breaking it inside the field.
    shownText.wrap = false;
    field.textComponent = shownText;
    return field;
}

Slider& CreateSlider(std::string name, RectTransform& parent) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    rect.sizeDelta = {400, 40};
    Slider& slider = rect.gameObject().AddComponent<Slider>();
    // Siblings are drawn in order, so the background, the fill and the handle must be created in
    // this sequence for the handle to end up on top.
    RectTransform& background = Part("Background", rect);
    background.StretchToParent();
    AddImage(background, kTrack);
    RectTransform& fill = Part("Fill", rect);
    fill.sizeDelta = {0, 0};
    AddImage(fill, kAccent);
    slider.fillRect = fill;
    RectTransform& handle = Part("Handle", rect);
    handle.sizeDelta = {40, 16};
    slider.targetGraphic = AddImage(handle, kControl);
    slider.handleRect = handle;
    return slider;
}

Scrollbar& CreateScrollbar(std::string name, RectTransform& parent, TrackDirection direction) {
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    bool across =
        direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft;
    // The long side follows the direction of travel: 400 by 20 for a horizontal bar, 20 by 400 for
    // a vertical one.
    rect.sizeDelta = across ? glm::vec2(400, 20) : glm::vec2(20, 400);
    AddImage(rect, kTrack);
    Scrollbar& bar = rect.gameObject().AddComponent<Scrollbar>();
    bar.direction = direction;
    RectTransform& handle = Part("Handle", rect);
    handle.sizeDelta = {0, 0};
    bar.targetGraphic = AddImage(handle, kControl);
    bar.handleRect = handle;
    return bar;
}

// Everything that differs between the two axes is chosen by `across`, so a change to one branch
// usually needs its mirror in the other.
ScrollRect& CreateScrollView(std::string name, RectTransform& parent, ScrollAxis axis) {
    constexpr float kBarWidth = 20.0f;
    const bool across = axis == ScrollAxis::Horizontal;
    World::BuildScope scope(World::Current());
    RectTransform& rect = CreateUiObject(std::move(name), parent);
    rect.sizeDelta = across ? glm::vec2(600, 300) : glm::vec2(500, 600);
    // On the same object as the ScrollRect, so a pointer that hits the bare backdrop finds the
    // view at the first step of the climb.
    AddImage(rect, Hex(0xe2e6ea));
    ScrollRect& view = rect.gameObject().AddComponent<ScrollRect>();
    view.horizontal = across;
    view.vertical = !across;

    // The viewport fills the view but for the bar's strip (the bottom or the right edge).
    RectTransform& viewport = Part("Viewport", rect);
    viewport.pivot = {0, 1};
    viewport.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors sizeDelta is added to the parent's size. A vertical view of 500 by
    // 600 gets a viewport of 480 by 600; a horizontal one of 600 by 300 gets 600 by 280. The top
    // left pivot keeps the free strip at the right or the bottom.
    viewport.sizeDelta = across ? glm::vec2(0, -kBarWidth) : glm::vec2(-kBarWidth, 0);
    viewport.SetAnchoredPosition({0, 0});
    // Clips what lies below the viewport, for hits as well as for drawing. The scrollbar is a
    // child of the view instead, so this mask leaves it alone.
    viewport.gameObject().AddComponent<RectMask>();
    view.viewport = viewport;

    // The content starts at the viewport's left (or top) edge and spans it the other way.
    RectTransform& content = Part("Content", viewport);
    // The pivot lies on the edge where the list starts, so as the content grows to fit its items
    // that edge stays put and the growth goes right or down.
    content.pivot = across ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
    content.SetAnchors(across ? glm::vec2(0, 0) : glm::vec2(0, 1),
                       across ? glm::vec2(0, 1) : glm::vec2(1, 1));
    content.sizeDelta = {0, 0};
    content.SetAnchoredPosition({0, 0});
    LayoutGroup& items = content.gameObject().AddComponent<LayoutGroup>();
    items.arrangement =
        across ? LayoutGroup::Arrangement::Horizontal : LayoutGroup::Arrangement::Vertical;
    items.padding = {8, 8, 8, 8};
    items.spacing = 8;
    items.fitContent = true;
    view.content = content;

    Scrollbar& bar = CreateScrollbar(
        "Scrollbar", rect, across ? TrackDirection::LeftToRight : TrackDirection::TopToBottom);
    // Replaces the bar's stand-alone size and placing: it now spans the whole bottom or right
    // edge. Its thickness must stay equal to the strip cut from the viewport, hence the shared
    // kBarWidth.
    RectTransform& barRect = RequireRect(bar);
    barRect.pivot = across ? glm::vec2(0.5f, 0) : glm::vec2(1, 0.5f);
    barRect.SetAnchors(across ? glm::vec2(0, 0) : glm::vec2(1, 0),
                       across ? glm::vec2(1, 0) : glm::vec2(1, 1));
    barRect.sizeDelta = across ? glm::vec2(0, kBarWidth) : glm::vec2(kBarWidth, 0);
    barRect.SetAnchoredPosition({0, 0});
    (across ? view.horizontalScrollbar : view.verticalScrollbar) = bar;
    return view;
}

}  // namespace engine
