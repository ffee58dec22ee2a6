/*
 * Builds a hidden-or-shown message box as one tree: a dimmed backdrop that takes the presses, a
 * card on it, and the text and OK button on the card.
 */
#include "content/scenes/notice_popup.h"

#include "content/scenes/ui_kit.h"

namespace content {

namespace pal = ui::palette;

NoticePopup BuildNoticePopup(const std::string& name, engine::RectTransform& parent,
                             const std::string& text) {
    engine::Image& dim = ui::Backdrop(name, parent, pal::dim, true);
    engine::RectTransform& area = engine::RequireRect(dim);
    engine::Image& card =
        ui::Card(name + "Card", area, {560, 380}, pal::cardTop, pal::cardBottom, 40);
    ui::Place(engine::RequireRect(card), {0.5f, 0.5f}, {0, 0}, {560, 380});
    engine::RectTransform& c = engine::RequireRect(card);
    ui::Place(engine::RequireRect(ui::Label(name + "Text", c, text, 38, pal::ink, {500, 160})),
              {0.5f, 1}, {0, -110}, {500, 160});
    engine::Button& close = ui::StyledButton(name + "Close", c, "OK", {300, 100}, pal::orangeTop,
                                             pal::orangeBottom, 46);
    ui::Place(engine::RequireRect(close), {0.5f, 0}, {0, 80}, {300, 100});
    // The caller closes or hides the whole popup through the backdrop, the parent of the rest, and
    // has to wire the OK button itself.
    return {dim, card, close};
}

}  // namespace content
