/*
 * Builds a full-screen card and waits on it for one of two things: the store reporting itself
 * loaded, which Update polls, or a press of the button. Both paths meet in Done, which removes the
 * card and then calls the start callback. The component sits on the canvas's own object, so
 * destroying that object takes the whole card with it.
 */
#include "app/save_wait_card.h"

#include "platform/runtime/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace app {

namespace {
// Above the game's canvases; below the ad network's, which never shows this early.
constexpr int kCardOrder = 29000;

const engine::Color kBackdrop = engine::Hex(0x1b2440);
const engine::Color kPaper = engine::Hex(0xf5f7fb);
const engine::Color kInk = engine::Hex(0x1c2230);
const engine::Color kQuiet = engine::Hex(0x5d6677);
const engine::Color kButtonFace = engine::Hex(0x2a2f3a);

// Both anchors sit at the middle of the parent, so offsets count from there and a zero offset, as
// the paper has, means centred.
engine::RectTransform& Centred(engine::RectTransform& rect, glm::vec2 offset, glm::vec2 size) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(offset);
    return rect;
}

void Line(const char* name, engine::RectTransform& parent, const char* text, float fontSize,
          engine::Color color, glm::vec2 offset, glm::vec2 size) {
    engine::Text& line = engine::CreateText(name, parent, text, fontSize);
    line.color = color;
    // Keeps the text from being a target for the pointer.
    line.raycastTarget = false;
    Centred(engine::RequireRect(line), offset, size);
}
}  // namespace

void SaveWaitCard::Update() {
    if (engine::World::Current().store().loaded())
        Done();
}

void SaveWaitCard::PlayWithoutSaving() {
    // The store has to be told first, since Done runs the start callback, which goes on to begin
    // the game.
    engine::World::Current().store().PlayWithoutSaving();
    Done();
}

void SaveWaitCard::Done() {
    // A button press and a loaded store can both lead here before the card is gone; the flag keeps
    // the callback from running twice.
    if (done_)
        return;
    done_ = true;
    // The start member is still read below, so this object has to stay alive until Done returns.
    engine::Destroy(gameObject());
    if (start)
        start();
}

SaveWaitCard& ShowSaveWaitCard(std::function<void()> start) {
    engine::Canvas& canvas = engine::CreateCanvas("SaveWaitCard", kCardOrder);
    engine::RectTransform& screen = engine::RequireRect(canvas);
    engine::Image& backdrop = engine::CreatePanel("SaveWaitBackdrop", screen, kBackdrop);
    engine::RequireRect(backdrop).StretchToParent();
    engine::Image& paper = engine::CreatePanel("SaveWaitPaper", screen, kPaper);
    engine::RectTransform& page = Centred(engine::RequireRect(paper), {0, 0}, {620, 560});
    Line("SaveWaitTitle", page, "Waiting for your save...", 46, kInk, {0, 170}, {560, 80});
    Line("SaveWaitNote", page,
         "Your progress cannot be read just now. The game starts from it as soon as it can.", 30,
         kQuiet, {0, 40}, {540, 150});
    engine::Button& play =
        engine::CreateButton("PlayWithoutSavingButton", page, "Play without saving");
    Centred(engine::RequireRect(play), {0, -140}, {460, 110});
    play.GetComponent<engine::Image>()->color = kButtonFace;
    // The label is made by CreateButton and not returned, so it is looked up beneath the button;
    // front() relies on there being at least one Text.
    engine::Text& label = *play.gameObject().GetComponentsInChildren<engine::Text>(true).front();
    label.color = engine::colors::white;
    label.fontSize = 36;
    Line("SaveWaitFootnote", page, "Nothing in that run is saved.", 26, kQuiet, {0, -230},
         {540, 50});

    SaveWaitCard& card = canvas.gameObject().AddComponent<SaveWaitCard>();
    // Set before the card is returned and before the button is connected, as Done skips an empty
    // callback and would then close the card without starting anything.
    card.start = std::move(start);
    play.onClick.AddListener(card, &SaveWaitCard::PlayWithoutSaving);
    return card;
}

}  // namespace app
