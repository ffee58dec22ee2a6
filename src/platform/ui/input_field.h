#pragma once

#include <string>
#include <string_view>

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
// characterLimit counts characters, not bytes; typed or pasted text is cut to what still fits
// without splitting a character, and control characters, broken UTF-8 and characters that no
// font of the world's FontSet can draw are dropped.
// SetText from code notifies onValueChanged like typing does, when the text changes.
class InputField final : public Selectable {
public:
    Ref<Text> textComponent;
    // Shown instead of the text while it is empty and nothing is being composed.
    Ref<Text> placeholder;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    // In characters from the start.
    int caretPosition() const { return caret_; }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    void OnClick() override { ActivateInputField(); }

private:
    void Insert(std::string_view typed);
    void Erase(int from, int to);
    void Edited();
    void Show();

    std::string text_;
    std::string original_;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
