#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/pointer_input.h"
#include "platform/object/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Text;

// A single-line text entry. A click focuses it; while focused it wants the keyboard
// (TextInput::SetWanted) and takes typed text and editing keys each frame, showing the
// platform's composition (IME) at the caret. Return, a press anywhere else or disabling ends the
// edit and fires onEndEdit; Escape first puts back the text the edit started with.
//
// Editing goes by grapheme clusters, what a reader sees as one character (a letter with its
// accents, an emoji with its skin tone, a flag): the caret, Backspace and Delete step over whole
// ones and characterLimit counts them. Typed or pasted text is cut to what still fits without
// splitting one; control characters and broken UTF-8 are dropped. Typing that no font of the
// world's FontSet can draw is refused whole, and the field says so for a few seconds; so is text
// taken while its font was still coming, once the font turns out to lack it. Text and
// keys typed within a frame are applied in the order they came.
// SetText from code notifies onValueChanged like typing does, when the text changes; it drops
// what no font draws.
class InputField final : public Selectable {
public:
    // Shown in the field when typing is refused because no font draws it.
    static constexpr const char* kUndrawable = "No font here can show that";
    static constexpr float kNoticeSeconds = 2.5f;

    Ref<Text> textComponent;
    // Shown instead of the text while it is empty and nothing is being composed.
    Ref<Text> placeholder;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    // In grapheme clusters from the start.
    int caretPosition() const;
    // The refusal the field shows, or empty.
    const std::string& notice() const { return notice_; }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    void OnClick() override { ActivateInputField(); }

private:
    void RecheckFonts();
    void Insert(std::string_view typed);
    void Press(TextInput::Key key);
    // The byte where the cluster `steps` clusters from the caret starts (negative: before it),
    // held to the text.
    std::size_t ClusterFromCaret(int steps) const;
    void Erase(std::size_t from, std::size_t to);
    void Edited();
    void Show();

    std::string text_;
    std::string original_;
    std::size_t caret_ = 0;  // bytes, always at the start of a cluster
    bool focused_ = false;
    std::string notice_;
    float noticeLeft_ = 0.0f;
    std::uint64_t fontsSeen_ = 0;
};

}  // namespace engine
