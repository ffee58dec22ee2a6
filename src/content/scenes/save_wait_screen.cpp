/*
 * Builds a full-screen card with a message and one button, and wires that button to a SaveWaitCard
 * component. The component sits on the card's own canvas object and holds the `start` callback, so
 * both live as long as that canvas. The returned reference is to that component.
 */
#include "content/scenes/save_wait_screen.h"

#include "content/scenes/ui_kit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"

namespace content {

namespace {
namespace pal = ui::palette;

// Above the game's canvases; below the ad network's, which never shows this early.
constexpr int kCardOrder = 29000;
// No scene is there yet, so nothing shows behind the card.
constexpr engine::Color kNight = engine::Hex(0x1b2440);
constexpr engine::Color kQuiet = engine::Hex(0x5d6677);

// Adds one line of text to the card. The offset is measured from the card's centre, and the same
// size serves the label and its placement, so the two cannot disagree.
void Line(const char* name, engine::RectTransform& card, const char* text, float fontSize,
          engine::Color color, glm::vec2 offset, glm::vec2 size, bool headline = false) {
    ui::Place(ui::Rect(ui::Label(name, card, text, fontSize, color, size, headline)), ui::kCentre,
              offset, size);
}
}  // namespace

SaveWaitCard& ShowSaveWaitCard(std::function<void()> start) {
    engine::Canvas& canvas = engine::CreateCanvas("SaveWaitCard", kCardOrder);
    engine::RectTransform& screen = engine::RequireRect(canvas);
    ui::Backdrop("SaveWaitBackdrop", screen, kNight, true);
    // The card reaches 280 above and below its centre, so the offsets further down must stay
    // within that; the lowest, the footnote at -230, is 50 high.
    const glm::vec2 size{620, 560};
    engine::RectTransform& card = ui::Place(
        ui::Rect(ui::Card("SaveWaitPaper", screen, size, pal::cardTop, pal::cardBottom, 40)),
        ui::kCentre, {0, 0}, size);
    Line("SaveWaitTitle", card, "Waiting for your save...", 46, pal::ink, {0, 170}, {560, 80},
         true);
    Line("SaveWaitNote", card,
         "Your progress cannot be read just now. The game starts from it as soon as it can.", 30,
         kQuiet, {0, 40}, {540, 150});
    engine::Button& play = ui::StyledButton("PlayWithoutSavingButton", card, "Play without saving",
                                            {460, 110}, pal::orangeTop, pal::orangeBottom, 36);
    ui::Place(ui::Rect(play), ui::kCentre, {0, -140}, {460, 110});
    Line("SaveWaitFootnote", card, "Nothing in that run is saved.", 26, kQuiet, {0, -230},
         {540, 50});

    SaveWaitCard& waiting = canvas.gameObject().AddComponent<SaveWaitCard>();
    // Set before the button is connected, so a click cannot find the component without its
    // callback.
    waiting.start = std::move(start);
    play.onClick.AddListener(waiting, &SaveWaitCard::PlayWithoutSaving);
    return waiting;
}

}  // namespace content
