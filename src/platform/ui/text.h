#pragma once

#include <string>

#include "platform/render/ui_draw_list.h"
#include "platform/ui/graphic.h"

namespace engine {

// A UTF-8 label laid out in its rect by the renderer. Labels do not take the pointer unless
// `raycastTarget` is set, so a label over the track never blocks a press on it.
//
// Every change of the text of a label whose object name is traced emits the trace event
// `text` {name, text}.
class Text final : public Graphic {
public:
    Text() : Graphic(false) {}

    // Line height in the canvas's units.
    float fontSize = 32.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // A soft drop shadow under the glyphs; fully clear draws none.
    Color shadowColor = colors::clear;
    // A thin edge round every glyph, for text over a busy or pale background; clear draws none.
    Color outlineColor = colors::clear;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    // A caret to draw at this byte offset of the text, or -1: set by an input field it shows.
    int caretByte() const { return caretByte_; }
    void SetCaretByte(int offset) { caretByte_ = offset; }

    bool FillDrawItem(UiDrawItem& item) const override;

private:
    std::string text_;
    int caretByte_ = -1;
};

}  // namespace engine
