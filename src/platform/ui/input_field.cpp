/*
 * Edits one line of text from the world's keyboard queues while the field is focused. Activation
 * claims the keyboard and the UI focus, Update drains the queues into the text, and deactivation
 * gives both up and reports the result. Typed and assigned text alike pass through the same filter
 * and limit. The caret counts characters while the string is stored in UTF-8 bytes, so each edit
 * converts between the two. Show pushes the current state to the label and the placeholder.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/input/pointer_input.h"
#include "platform/render/font_set.h"
#include "platform/runtime/world.h"
#include "platform/system/utf8.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {
TextInput& Keyboard() {
    return World::Current().GetSubsystem<TextInput>();
}
int Characters(std::string_view text) {
    return static_cast<int>(utf8::Length(text));
}
// What typed or pasted text leaves in the field: whole printable characters that some font
// draws, so that the field never shows a box.
std::string Keepable(std::string_view typed) {
    FontSet& fonts = World::Current().GetSubsystem<FontSet>();
    const std::string clean = utf8::CleanTyped(typed);
    std::string kept;
    kept.reserve(clean.size());
    for (const utf8::DecodedChar& c : utf8::Decode(clean)) {
        if (fonts.CanDraw(c.codepoint))
            kept.append(clean, static_cast<size_t>(c.byteOffset),
                        static_cast<size_t>(c.byteLength));
    }
    return kept;
}
}  // namespace

void InputField::SetText(std::string_view value) {
    std::string before = text_;
    SetTextWithoutNotify(value);
    // Compared after filtering and cutting, so a value that cleans up to the same text raises no
    // event.
    if (text_ != before)
        onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    std::string clean = Keepable(value);
    if (characterLimit > 0)
        clean = std::string(utf8::Prefix(clean, characterLimit));
    text_ = std::move(clean);
    // Replacing the text puts the caret at its end, which also keeps it within the new length.
    caret_ = Characters(text_);
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable())
        return;
    focused_ = true;
    // Kept for Escape, which restores it.
    original_ = text_;
    caret_ = Characters(text_);
    TextInput& keyboard = Keyboard();
    keyboard.SetWanted(true);
    // Whatever was typed before the focus was meant for someone else.
    keyboard.TakeTyped();
    keyboard.TakeKeys();
    UiSystem::Current().SetFocus(*this);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the calls below, so a nested call, say from an onEndEdit listener, returns at
    // the check above and the edit ends only once.
    focused_ = false;
    Keyboard().SetWanted(false);
    UiSystem::Current().ClearFocus(*this);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ends a running edit, so a disabled field does not keep the keyboard, and onEndEdit still
    // fires. Does nothing when the field is not focused.
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_)
        return;
    TextInput& keyboard = Keyboard();
    // The two queues do not say how typing and keys interleaved within a frame; text first keeps
    // "type, then Return" whole.
    for (const std::string& typed : keyboard.TakeTyped())
        Insert(typed);
    for (TextInput::Key key : keyboard.TakeKeys()) {
        // Measured again for each key, because an earlier key in the same frame may have erased a
        // character.
        const int length = Characters(text_);
        switch (key) {
            case TextInput::Key::Backspace:
                if (caret_ > 0)
                    Erase(caret_ - 1, caret_);
                break;
            case TextInput::Key::Delete:
                if (caret_ < length)
                    Erase(caret_, caret_ + 1);
                break;
            case TextInput::Key::Left:
                caret_ = std::max(0, caret_ - 1);
                break;
            case TextInput::Key::Right:
                caret_ = std::min(length, caret_ + 1);
                break;
            case TextInput::Key::Home:
                caret_ = 0;
                break;
            case TextInput::Key::End:
                caret_ = length;
                break;
            case TextInput::Key::Return:
                DeactivateInputField();
                break;
            case TextInput::Key::Escape:
                // Fires onValueChanged if the edit had changed the text, so listeners see the
                // restored value before onEndEdit reports it.
                SetText(original_);
                DeactivateInputField();
                break;
        }
        if (!focused_)
            return;  // keys after the end of the edit are not ours
    }
    Show();
}

void InputField::Insert(std::string_view typed) {
    std::string clean = Keepable(typed);
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. Room can be
        // negative if the limit was lowered after the text was set.
        int room = characterLimit - Characters(text_);
        if (room <= 0)
            return;
        clean = std::string(utf8::Prefix(clean, room));
    }
    if (clean.empty())
        return;
    // In "éa" a caret of 1 is byte offset 2, since é takes two bytes. Using the caret as a byte
    // index would split the character.
    text_.insert(utf8::ByteOffset(text_, caret_), clean);
    caret_ += Characters(clean);
    Edited();
}

// Removes the characters from `from` up to but not including `to`, and leaves the caret where they
// began. Callers keep both ends within the text.
void InputField::Erase(int from, int to) {
    std::size_t begin = utf8::ByteOffset(text_, from);
    text_.erase(begin, utf8::ByteOffset(text_, to) - begin);
    caret_ = from;
    Edited();
}

void InputField::Edited() {
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Show() {
    // The conditional yields a temporary string, which this reference keeps alive until the
    // function returns.
    const std::string& composition = focused_ ? Keyboard().composition() : std::string();
    if (Text* label = textComponent.Get()) {
        std::string shown = text_;
        int caretByte = -1;
        if (focused_) {
            std::size_t at = utf8::ByteOffset(text_, caret_);
            // The composition goes only into the shown copy. It reaches text_ when it arrives as
            // typed text, so text() and the limit leave it out until then.
            shown.insert(at, composition);
            caretByte = static_cast<int>(at + composition.size());
        }
        label->SetText(std::move(shown));
        label->SetCaretByte(caretByte);
    }
    if (Text* hint = placeholder.Get())
        hint->SetEnabled(text_.empty() && composition.empty());
}

}  // namespace engine
