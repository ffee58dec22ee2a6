/*
 * Makes the styled interface elements that the scenes are put together from. Most builders create
 * an object under a given parent, or take a stock control from the engine's factory, then restyle
 * it and return a reference for the caller to adjust. Rounded faces all come from CardSprite,
 * which paints a look once and keeps it in a cache shared by cards, buttons, fields, switches and
 * bars. Layout goes through Place for a fixed size at one anchor point, or through Fill and Group
 * to stretch over the parent.
 */
#include "content/scenes/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/art/sprite_painter.h"
#include "content/art/ui_art.h"
#include "content/components/traced_names.h"
#include "frontend/do_animation.h"
#include "frontend/ui_aniamate.h"
#include "platform/object/game_object.h"
#include "platform/runtime/world.h"
#include "platform/sdk/ad_overlay_view.h"
#include "platform/system/process_static.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_factory.h"

namespace content::ui {

namespace {
using engine::Color;
using engine::Hex;
using engine::RectTransform;
using glm::vec2;

// Packs a colour as red, green, blue, alpha from the high byte down, so it can serve in a map key.
// Channels are clamped and rounded: alpha 0.35 is 89.25 and becomes 89, and an opaque 0xffc04d
// becomes 0xffc04dff.
unsigned Packed(Color c) {
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Keeps a title bobbing from the moment it first shows.
class BobbingTitle : public engine::Component {
public:
    void Start() override {
        // Settled where its anchors put it first: the bob moves from there, and a rect first
        // placed before its canvas was up would otherwise bob around the wrong spot.
        engine::RequireRect(*this).SyncChain();
        // Needs the settled position from the line above, since the bob takes it as its base.
        game::DoAnimation::AnimateTitle(transform());
    }
};

using CardKey = std::tuple<int, int, int, unsigned, unsigned>;
// The same look at the same size is drawn once per run.
engine::ContentCache<std::map<CardKey, engine::SpriteRef>> drawnCards;

// Cards are drawn at the size they show at on the reference screen, so their corners stay round.
engine::SpriteRef CardSprite(vec2 size, Color top, Color bottom, float radius) {
    // Fractions are cut off and 8 is the least side, so a tiny or zero size still gives a picture
    // that can be painted.
    int w = std::max(8, static_cast<int>(size.x));
    int h = std::max(8, static_cast<int>(size.y));
    // Everything that shapes the picture has to be in this key; a new drawing parameter left out
    // of it would make different looks share one sprite.
    CardKey key{w, h, static_cast<int>(radius), Packed(top), Packed(bottom)};
    auto& cache = drawnCards.get();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;
    SpritePainter painter("card", w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The rim is 8% of the height but at most 8: a card 50 high gets 4, and from 100 upwards it
    // stays at 8.
    const float rim = std::min(8.0f, fh * 0.08f);
    // A darker rim under the face reads as depth; a soft sheen on top as gloss.
    Color edge(glm::vec3(bottom) * 0.72f, bottom.a);
    // Painted first and set lower by the rim. The face then stops short of the bottom by the same
    // amount, which leaves just a strip of this darker colour showing there.
    painter.RoundedRect({0, rim}, {fw, fh}, radius, edge);
    painter.RoundedRect({0, 0}, {fw, fh - rim}, radius, top, bottom);
    // Inset by half the radius at each side to stay clear of the round corners, and faded from 30%
    // to 4% white over the upper part of the face.
    painter.RoundedRect({radius * 0.5f, 3}, {fw - radius * 0.5f, (fh - rim) * 0.45f}, radius * 0.7f,
                        Color(1, 1, 1, 0.30f), Color(1, 1, 1, 0.04f));
    return cache[key] = painter.Finish();
}
}  // namespace

float AboveTheBanner() {
    // The banner's height plus a gap of 20.
    return engine::AdOverlayView::BannerSize(engine::AdSize::SmartBanner).y + 20;
}

// Both anchors sit on the same point, so sizeDelta is the full size rather than a difference from
// the parent's. A size set earlier is overwritten.
RectTransform& Place(RectTransform& rect, vec2 anchor, vec2 offset, vec2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(offset);
    return rect;
}

RectTransform& Fill(RectTransform& rect) {
    rect.StretchToParent();
    return rect;
}

// Adds no image or text, so there is nothing in it for the pointer to hit.
RectTransform& Group(const std::string& name, RectTransform& parent) {
    return Fill(engine::CreateUiObject(name, parent));
}

// The root is created without a parent; the stretch is meant for the canvas the finished screen is
// put under.
RectTransform& ScreenOnDemand(const std::string& name, Color color) {
    RectTransform& root = engine::CreateUiObject(name);
    root.StretchToParent();
    root.gameObject().AddComponent<engine::Image>().color = color;
    root.gameObject().AddComponent<TracedLife>();
    GrowInOnShow(root.gameObject());
    return root;
}

// Only sets up the component: scale from 0 to 1 over half a second. The animation itself is run by
// UIAniamate.
void GrowInOnShow(engine::GameObject& object) {
    auto& grow = object.AddComponent<game::UIAniamate>();
    grow.isScale = true;
    grow.scaleFrom = 0.0f;
    grow.scaleTo = 1.0f;
    grow.scaleTime = 0.5f;
    grow.scaleEase = engine::kDefaultEase;
}

// The sprite is painted for the size given here. Resizing the rect much afterwards stretches the
// picture, corners included, so pass the size the card will really have.
engine::Image& Card(const std::string& name, RectTransform& parent, vec2 size, Color top,
                    Color bottom, float radius) {
    RectTransform& rect = engine::CreateUiObject(name, parent);
    rect.sizeDelta = size;
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = CardSprite(size, top, bottom, radius);
    return image;
}

// Starts as a plain colour with no sprite; a caller may set one afterwards, as the start screen
// does.
engine::Image& Backdrop(const std::string& name, RectTransform& parent, Color color,
                        bool blocking) {
    RectTransform& rect = Group(name, parent);
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = color;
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
    // Text must not catch the pointer, or it would take the presses meant for the button or card
    // beneath it.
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
    // Lives until the function returns, so it covers every object made and every field set below.
    engine::World::BuildScope scope(engine::World::Current());
    // The corner radius is 42% of the height, capped at 40: a button 80 high gets 33.6, one 100
    // high gets 40.
    engine::Image& face = Card(name, parent, size, top, bottom, std::min(size.y * 0.42f, 40.0f));
    RectTransform& rect = engine::RequireRect(face);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(&face);
    engine::Text& text = Label(name + "Label", rect, label, fontSize, palette::white, size, true);
    engine::RequireRect(text).StretchToParent();
    // The rim makes the face's middle sit a little above the rect's middle, 3.2 for a button 80
    // high, so the label is raised to match.
    engine::RequireRect(text).SetAnchoredPosition({0, 3});
    return button;
}

engine::InputField& TextField(const std::string& name, RectTransform& parent,
                              const std::string& placeholder, vec2 size) {
    engine::World::BuildScope scope(engine::World::Current());
    engine::InputField& field = engine::CreateInputField(name, parent, placeholder);
    RectTransform& rect = engine::RequireRect(field);
    rect.sizeDelta = size;
    auto* face = field.GetComponent<engine::Image>();
    face->sprite = CardSprite(size, palette::cardTop, palette::cardBottom, size.y * 0.45f);
    // The hint and the typed text get the same alignment and size, so the text does not jump when
    // typing begins.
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
    // The box is a square as high as the switch, moved right by half its side. For a height of 80
    // it is 80 wide with its centre at 40.
    RectTransform& box = engine::RequireRect(*toggle.targetGraphic);
    box.sizeDelta = {size.y, size.y};
    box.SetAnchoredPosition({size.y * 0.5f, 0});
    // A cast to a reference throws if the graphic is not an Image, so this relies on CreateToggle
    // using images for both the box and the mark.
    auto& face = dynamic_cast<engine::Image&>(*toggle.targetGraphic);
    face.sprite = CardSprite({size.y, size.y}, palette::cardTop, Hex(0xcfd8ea), size.y * 0.3f);
    auto& mark = dynamic_cast<engine::Image&>(*toggle.graphic);
    // Twenty smaller than the box, which matches the margin of 10 on each side set below, so the
    // mark is shown at the size it was painted.
    mark.sprite = CardSprite({size.y - 20, size.y - 20}, palette::greenTop, palette::greenBottom,
                             size.y * 0.22f);
    engine::RequireRect(mark).StretchToParent(10);
    engine::Text* label = rect.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    label->fontSize = size.y * 0.6f;
    label->bold = true;
    label->color = palette::ink;
    // Narrowed by the box plus a gap of 24, then moved right by half of that. At height 80 the
    // label loses 104 and shifts 52, so its left edge starts at 104 and its right edge stays put.
    engine::RequireRect(*label).sizeDelta = {-(size.y + 24), 0};
    engine::RequireRect(*label).SetAnchoredPosition({(size.y + 24) * 0.5f, 0});
    return toggle;
}

engine::Slider& ProgressBar(const std::string& name, RectTransform& parent, vec2 size) {
    engine::World::BuildScope scope(engine::World::Current());
    engine::Slider& bar = engine::CreateSlider(name, parent);
    RectTransform& rect = engine::RequireRect(bar);
    rect.sizeDelta = size;
    bar.interactable = false;
    // The bar is permanently disabled, so the disabled tint is set to white to keep it from
    // looking greyed out.
    bar.disabledColor = palette::white;
    const float radius = size.y * 0.5f;
    // The parts are named after the bar, so that no other "Background" answers to a script.
    auto part = [&](const char* part, const char* renamed) -> engine::Image& {
        // Parts are found by the names CreateSlider gives them. Renaming comes after the lookup,
        // so a part can be fetched by its old name only once.
        engine::GameObject& object = rect.transform().Find(part)->gameObject();
        object.name = name + renamed;
        return *object.GetComponent<engine::Image>();
    };
    engine::Image& track = part("Background", "Track");
    track.sprite = CardSprite(size, Hex(0x23324f, 0.85f), Hex(0x141d33, 0.85f), radius);
    track.color = palette::white;
    // The fill only cuts the face to the value, so its rounded end stays round.
    engine::Image& fill = part("Fill", "Fill");
    // The fill's own image is made invisible; it stays as the area whose mask cuts the gold face.
    fill.color = engine::colors::clear;
    fill.gameObject().AddComponent<engine::RectMask>();
    engine::Image& face =
        Card(name + "Face", engine::RequireRect(fill), size, palette::gold, Hex(0xf29100), radius);
    // Fixed to the fill's left edge at the bar's full width, so the face neither moves nor shrinks
    // as the fill narrows. At a quarter, roughly its left quarter shows.
    Place(engine::RequireRect(face), {0, 0.5f}, {size.x * 0.5f, 0}, size);
    face.raycastTarget = false;
    engine::Image& coin = part("Handle", "Coin");
    coin.sprite = art::Coin();
    coin.preserveAspect = true;
    coin.color = palette::white;
    engine::RequireRect(coin).sizeDelta = {size.y * 1.8f, size.y * 1.8f};
    return bar;
}

void GameTitle(RectTransform& parent) {
    engine::Text& title = Label("Title", parent, "SWIVEL", 130, palette::white, {680, 170}, true);
    Place(engine::RequireRect(title), kTop, {0, -250}, {680, 170});
    // The title is already placed here; BobbingTitle takes over its position once it starts.
    title.gameObject().AddComponent<BobbingTitle>();
    engine::Text& tagline = Label("Tagline", parent, "pull back. let go. slide to win!", 34,
                                  Hex(0xfff4c2), {680, 60}, true);
    // Pale letters on a pale track: an edge keeps them readable on the smallest phones.
    tagline.outlineColor = Hex(0x1d2a4a);
    Place(engine::RequireRect(tagline), kTop, {0, -345}, {680, 60});
}

// The size is a box to fit within, as the aspect ratio is kept. Presses pass through the picture,
// which lets a shop tile's card receive taps made on its icons.
engine::Image& Picture(const std::string& name, RectTransform& parent, engine::SpriteRef sprite,
                       vec2 size) {
    RectTransform& rect = engine::CreateUiObject(name, parent);
    rect.sizeDelta = size;
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace content::ui
