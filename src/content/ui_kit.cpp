/*
 * Builds the game's UI widgets in code from a few shared looks. The builders create an object
 * under the given parent, set its size and add or restyle the engine components, then return a
 * reference for further layout. Buttons, text fields and switches take their faces from
 * CardSprite, which draws a card with SpritePainter once per look and size and keeps it in a
 * cache. StyledButton is put together from Card and Label, while TextField and Switch restyle what
 * the engine factory made.
 */
#include "content/ui_kit.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/sprite_painter.h"
#include "platform/object/game_object.h"
#include "platform/runtime/process_static.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_factory.h"

namespace content::ui {

namespace {
using engine::Color;
using engine::Hex;
using engine::RectTransform;
using glm::vec2;

// Packs a colour into 32 bits with red highest and alpha lowest, so it can be compared exactly as
// part of a cache key. Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and (1, 0.5, 0, 1)
// becomes 0xff8000ff.
unsigned Packed(Color c) {
    auto byte = [](float v) {
        return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

using CardKey = std::tuple<int, int, int, unsigned, unsigned>;
// The same look at the same size is drawn once per run.
engine::ContentCache<std::map<CardKey, engine::SpriteRef>> drawnCards;

// Cards are drawn at the size they show at on the reference screen, so their corners stay round.
engine::SpriteRef CardSprite(vec2 size, Color top, Color bottom, float radius) {
    // Fractions are cut off and a side is at least 8 pixels, so a tiny or zero size still gives a
    // sprite that can be drawn.
    int w = std::max(8, static_cast<int>(size.x));
    int h = std::max(8, static_cast<int>(size.y));
    // The key must hold all that changes the drawing. A new parameter that affects the look
    // belongs here too, or cards that differ in it would share one sprite.
    CardKey key{w, h, static_cast<int>(radius), Packed(top), Packed(bottom)};
    auto& cache = drawnCards.get();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    SpritePainter painter("card", w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The rim is 8% of the height but at most 8 pixels: a card 60 high gets 4.8, one of 100 or
    // more gets 8.
    const float rim = std::min(8.0f, fh * 0.08f);
    // A darker rim under the face reads as depth; a soft sheen on top as gloss.
    Color edge(glm::vec3(bottom) * 0.72f, bottom.a);
    // The rim is painted first and moved down, so the face drawn next hides all of it but the
    // strip at the bottom.
    painter.RoundedRect({0, rim}, {fw, fh}, radius, edge);
    painter.RoundedRect({0, 0}, {fw, fh - rim}, radius, top, bottom);
    // The sheen goes on last, inset at the sides and ending at 45% of the face height. On a card
    // 100 high with a rim of 8 it runs from 3 to 41.4.
    painter.RoundedRect({radius * 0.5f, 3}, {fw - radius * 0.5f, (fh - rim) * 0.45f}, radius * 0.7f,
                        Color(1, 1, 1, 0.30f), Color(1, 1, 1, 0.04f));
    return cache[key] = painter.Finish();
}
}  // namespace

RectTransform& Place(RectTransform& rect, vec2 anchor, vec2 offset, vec2 size) {
    // Both anchors share one point, so sizeDelta is the widget's own size and does not follow the
    // parent's.
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(offset);
    return rect;
}

RectTransform& Fill(RectTransform& rect) {
    rect.StretchToParent();
    return rect;
}

RectTransform& Group(const std::string& name, RectTransform& parent) {
    return Fill(engine::CreateUiObject(name, parent));
}

engine::Image& Card(const std::string& name, RectTransform& parent, vec2 size, Color top,
                    Color bottom, float radius) {
    RectTransform& rect = engine::CreateUiObject(name, parent);
    rect.sizeDelta = size;
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    // The sprite is drawn for the size given here; resizing the rect afterwards stretches that
    // drawing instead of choosing a new one.
    image.sprite = CardSprite(size, top, bottom, radius);
    return image;
}

engine::Image& Backdrop(const std::string& name, RectTransform& parent, Color color,
                        bool blocking) {
    RectTransform& rect = Group(name, parent);
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = color;
    // When blocking is set the image catches taps itself, which keeps them from reaching what lies
    // behind it.
    image.raycastTarget = blocking;
    return image;
}

engine::Text& Label(const std::string& name, RectTransform& parent, const std::string& text,
                    float fontSize, Color color, vec2 size, bool headline) {
    RectTransform& rect = engine::CreateUiObject(name, parent);
    rect.sizeDelta = size;
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    // Text must not catch taps, or a caption would take them from the button it sits on.
    label.raycastTarget = false;
    if (headline) {
        label.bold = true;
        label.shadowColor = palette::shadow;
    }
    return label;
}

engine::Button& StyledButton(const std::string& name, RectTransform& parent,
                             const std::string& label, vec2 size, Color top, Color bottom,
                             float fontSize) {
    // The scope lives until the function returns, so it spans the building of the face, the button
    // and the caption.
    engine::World::BuildScope scope(engine::World::Current());
    // Corners take 42% of the height up to 40: a button 80 high gets 33.6, and from about 96 on
    // the limit applies.
    engine::Image& face = Card(name, parent, size, top, bottom, std::min(size.y * 0.42f, 40.0f));
    RectTransform& rect = engine::RequireRect(face);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(&face);
    // The caption's object name is derived from the button's, as in PlayButton and
    // PlayButtonLabel, so renaming a button renames its caption as well.
    engine::Text& text = Label(name + "Label", rect, label, fontSize, palette::white, size, true);
    // Stretching replaces the fixed size passed to Label, so the caption follows the button if
    // that is resized.
    engine::RequireRect(text).StretchToParent();
    engine::RequireRect(text).SetAnchoredPosition({0, 3});
    return button;
}

engine::InputField& TextField(const std::string& name, RectTransform& parent,
                              const std::string& placeholder, vec2 size) {
    engine::World::BuildScope scope(engine::World::Current());
    engine::InputField& field = engine::CreateInputField(name, parent, placeholder);
    RectTransform& rect = engine::RequireRect(field);
    rect.sizeDelta = size;
    // Relies on the factory putting an Image on the same object as the input field; the pointer is
    // used unchecked.
    auto* face = field.GetComponent<engine::Image>();
    face->sprite = CardSprite(size, palette::cardTop, palette::cardBottom, size.y * 0.45f);
    // Placeholder and typed text get the same alignment and font size, so the text does not jump
    // when typing starts.
    for (engine::Text* text : {field.placeholder.Get(), field.textComponent.Get()}) {
        text->alignment = engine::TextAlign::MiddleCenter;
        text->fontSize = 38;
    }
    field.textComponent->color = palette::ink;
    return field;
}

engine::Toggle& Switch(const std::string& name, RectTransform& parent, const std::string& caption,
                       vec2 size) {
    engine::World::BuildScope scope(engine::World::Current());
    engine::Toggle& toggle = engine::CreateToggle(name, parent, caption);
    RectTransform& rect = engine::RequireRect(toggle);
    rect.sizeDelta = size;
    RectTransform& box = engine::RequireRect(*toggle.targetGraphic);
    box.sizeDelta = {size.y, size.y};
    // The box is a square as high as the switch; moving it by half its side puts its left edge on
    // its anchor.
    box.SetAnchoredPosition({size.y * 0.5f, 0});
    // The reference casts throw std::bad_cast if the factory's graphics are not images.
    auto& face = dynamic_cast<engine::Image&>(*toggle.targetGraphic);
    face.sprite = CardSprite({size.y, size.y}, palette::cardTop, Hex(0xcfd8ea), size.y * 0.3f);
    auto& mark = dynamic_cast<engine::Image&>(*toggle.graphic);
    // The mark is drawn 20 smaller than the box to match the margin of 10 on each side set below.
    // In a switch 60 high, a mark of 40 sits in a box of 60.
    mark.sprite = CardSprite({size.y - 20, size.y - 20}, palette::greenTop, palette::greenBottom,
                             size.y * 0.22f);
    engine::RequireRect(mark).StretchToParent(10);
    // Finds the caption by the child name the factory gives it, so that name must stay "Label".
    engine::Text* label = rect.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    label->fontSize = size.y * 0.6f;
    label->bold = true;
    label->color = palette::ink;
    // The caption gives up the width of the box plus a gap of 24 and moves right by half of that.
    // In a switch of 400 by 60, stretched text is 316 wide and runs from 84 to 400.
    engine::RequireRect(*label).sizeDelta = {-(size.y + 24), 0};
    engine::RequireRect(*label).SetAnchoredPosition({(size.y + 24) * 0.5f, 0});
    return toggle;
}

engine::Image& Picture(const std::string& name, RectTransform& parent, engine::SpriteRef sprite,
                       vec2 size) {
    RectTransform& rect = engine::CreateUiObject(name, parent);
    rect.sizeDelta = size;
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    // The picture keeps its proportions inside the given size: a 100 by 50 sprite in an 80 by 80
    // rect shows at 80 by 40.
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace content::ui
