/*
 * Edits a line of text held as UTF-8, with the caret as a byte offset into it and with limits and
 * steps counted in grapheme clusters. While the field has the focus, Update drains the keyboard
 * queue and passes keys to Press and text to Insert; Edited then redraws and tells listeners. Text
 * set from code goes through SetTextWithoutNotify instead. Both ways clean the text and check it
 * against the fonts, and RecheckFonts repeats that check when the font set's generation changes.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/render/font_set.h"
#include "platform/runtime/facades.h"
#include "platform/runtime/world.h"
#include "platform/system/graphemes.h"
#include "platform/system/utf8.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {
TextInput& Keyboard() {
    return World::Current().GetSubsystem<TextInput>();
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (const utf8::DecodedChar& c : utf8::Decode(text))
        out.push_back(c.codepoint);
    return out;
}

// Whether some font draws every cluster of clean text, so that the field never shows a box.
bool Drawable(std::string_view clean) {
    FontSet& fonts = World::Current().GetSubsystem<FontSet>();
    const std::vector<char32_t> chars = CodePoints(clean);
    const std::vector<std::size_t> starts = utf8::GraphemeStarts(chars);
    // The boundaries include the end of the text, so n clusters give n + 1 entries and neighbours
    // give each cluster's extent.
    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
        if (!fonts.CanDraw(std::span(chars).subspan(starts[g], starts[g + 1] - starts[g])))
            return false;
    }
    return true;
}

// Clean text without the clusters no font draws.
std::string DrawablePart(std::string_view clean) {
    const std::vector<std::size_t> starts = utf8::GraphemeByteStarts(clean);
    std::string kept;
    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
        std::string_view cluster = clean.substr(starts[g], starts[g + 1] - starts[g]);
        if (Drawable(cluster))
            kept += cluster;
    }
    return kept;
}
}  // namespace

int InputField::caretPosition() const {
    return static_cast<int>(utf8::GraphemeCount(std::string_view(text_).substr(0, caret_)));
}

void InputField::SetText(std::string_view value) {
    // Compared after cleaning and cutting, so a value that comes down to the present text raises
    // no event.
    std::string before = text_;
    SetTextWithoutNotify(value);
    if (text_ != before)
        onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    std::string clean = DrawablePart(utf8::CleanTyped(value));
    // Cut after the undrawable clusters are gone, so they use up none of the limit; zero or less
    // means no limit.
    if (characterLimit > 0)
        clean = std::string(utf8::GraphemePrefix(clean, static_cast<std::size_t>(characterLimit)));
    text_ = std::move(clean);
    caret_ = text_.size();
    Show();
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable())
        return;
    focused_ = true;
    original_ = text_;
    caret_ = text_.size();
    TextInput& keyboard = Keyboard();
    keyboard.SetWanted(true);
    // Whatever was typed before the focus was meant for someone else.
    keyboard.TakeTyped();
    UiSystem::Current().SetFocus(*this);
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    // Cleared before the calls below, so a nested call returns at the guard and onEndEdit fires
    // once per edit.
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
    DeactivateInputField();
}

void InputField::Update() {
    RecheckFonts();
    if (noticeLeft_ > 0.0f) {
        // Unscaled time lets the notice run out even while the game's time scale is 0.
        noticeLeft_ -= Time::unscaledDeltaTime();
        if (noticeLeft_ <= 0.0f) {
            notice_.clear();
            Show();
        }
    }
    if (!focused_)
        return;
    for (const TextInput::Typed& typed : Keyboard().TakeTyped()) {
        if (typed.key)
            Press(*typed.key);
        else
            Insert(typed.text);
        if (!focused_)
            return;  // what came after the end of the edit is not ours
    }
    // Redrawn on each focused frame, since the composition can change without anything typed
    // arriving.
    Show();
}

void InputField::RecheckFonts() {
    const std::uint64_t generation = World::Current().GetSubsystem<FontSet>().generation();
    if (generation == fontsSeen_)
        return;
    fontsSeen_ = generation;
    // Text taken while its font was on its way (the page fetches it) and that the font then
    // lacked goes, and the field says so.
    std::string drawable = DrawablePart(text_);
    if (drawable == text_)
        return;
    text_ = std::move(drawable);
    caret_ = text_.size();
    notice_ = kUndrawable;
    noticeLeft_ = kNoticeSeconds;
    Edited();
    // Without the focus no end of edit is coming, so the shortened text is reported here.
    if (!focused_)
        onEndEdit.Invoke(text_);
}

std::size_t InputField::ClusterFromCaret(int steps) const {
    const std::vector<std::size_t> starts = utf8::GraphemeByteStarts(text_);
    // For "aé" the boundaries are 0, 1 and 3: from caret 3 (index 2), one step back gives index 1,
    // byte 1. The clamp makes a step past either end stay there.
    const auto at = std::lower_bound(starts.begin(), starts.end(), caret_) - starts.begin();
    const auto to =
        std::clamp<std::ptrdiff_t>(at + steps, 0, static_cast<std::ptrdiff_t>(starts.size()) - 1);
    return starts[static_cast<std::size_t>(to)];
}

void InputField::Press(TextInput::Key key) {
    switch (key) {
        case TextInput::Key::Backspace:
            Erase(ClusterFromCaret(-1), caret_);
            break;
        case TextInput::Key::Delete:
            Erase(caret_, ClusterFromCaret(1));
            break;
        case TextInput::Key::Left:
            caret_ = ClusterFromCaret(-1);
            break;
        case TextInput::Key::Right:
            caret_ = ClusterFromCaret(1);
            break;
        case TextInput::Key::Home:
            caret_ = 0;
            break;
        case TextInput::Key::End:
            caret_ = text_.size();
            break;
        case TextInput::Key::Return:
            DeactivateInputField();
            break;
        case TextInput::Key::Escape:
            // Raises onValueChanged if the text differs, so listeners see the restored text before
            // onEndEdit.
            SetText(original_);
            DeactivateInputField();
            break;
    }
}

void InputField::Insert(std::string_view typed) {
    const std::string clean = utf8::CleanTyped(typed);
    if (clean.empty())
        return;
    // One undrawable cluster refuses the whole piece, whereas SetTextWithoutNotify drops just such
    // clusters.
    if (!Drawable(clean)) {
        notice_ = kUndrawable;
        noticeLeft_ = kNoticeSeconds;
        return;
    }
    notice_.clear();
    noticeLeft_ = 0.0f;
    std::string edited;
    std::size_t taken = clean.size();
    // The longest start of the typing that keeps the field within its limit: a mark typed
    // after a letter joins it and takes no room of its own.
    const std::vector<std::size_t> starts = utf8::GraphemeByteStarts(clean);
    // With limit 5, "abcd" and the caret at its end, typing "xyz" tries 7, then 6, then 5 clusters
    // and keeps "x". Cut 0 means nothing fits.
    for (auto cut = starts.rbegin(); cut != starts.rend(); ++cut) {
        taken = *cut;
        edited = text_.substr(0, caret_) + clean.substr(0, taken) + text_.substr(caret_);
        if (characterLimit <= 0 ||
            utf8::GraphemeCount(edited) <= static_cast<std::size_t>(characterLimit)) {
            break;
        }
    }
    if (taken == 0)
        return;
    text_ = std::move(edited);
    caret_ += taken;
    Edited();
}

void InputField::Erase(std::size_t from, std::size_t to) {
    // Covers Backspace at the start and Delete at the end: no change, no event.
    if (from >= to)
        return;
    text_.erase(from, to - from);
    caret_ = from;
    Edited();
}

void InputField::Edited() {
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Show() {
    // The conditional yields a temporary string, which this reference keeps alive to the end of
    // the function.
    const std::string& composition = focused_ ? Keyboard().composition() : std::string();
    if (Text* label = textComponent.Get()) {
        std::string shown = text_;
        int caretByte = -1;
        if (!notice_.empty()) {
            shown = notice_;
        } else if (focused_) {
            shown.insert(caret_, composition);
            // The composition is only shown, not stored in text_; with the caret at 2 and 3 bytes
            // composed, the caret is drawn at byte 5.
            caretByte = static_cast<int>(caret_ + composition.size());
        }
        label->SetText(std::move(shown));
        label->SetCaretByte(caretByte);
    }
    if (Text* hint = placeholder.Get())
        hint->SetEnabled(text_.empty() && composition.empty() && notice_.empty());
}

}  // namespace engine
