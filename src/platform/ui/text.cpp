/*
 * Stores a label's string, tracing real changes for traced object names, and copies its look into
 * a draw item when asked.
 */
#include "platform/ui/text.h"

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"

namespace engine {

void Text::SetText(std::string value) {
    // Setting the same text again emits no trace event.
    if (value == text_)
        return;
    text_ = std::move(value);
    World& world = World::Current();
    if (world.IsTraced(gameObject().name)) {
        world.trace().Emit("text", {{"name", gameObject().name}, {"text", text_}});
    }
}

bool Text::FillDrawItem(UiDrawItem& item) const {
    // Empty text with a caret at byte 0 still yields an item, so the caret shows.
    if (text_.empty() && caretByte_ < 0)
        return false;
    item.kind = UiDrawItem::Kind::Text;
    item.text = text_;
    item.fontSize = fontSize;
    item.align = alignment;
    item.wrap = wrap;
    item.caret = caretByte_;
    item.bold = bold;
    item.shadowColor = shadowColor;
    item.outlineColor = outlineColor;
    return true;
}

}  // namespace engine
