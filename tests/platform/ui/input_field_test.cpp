/*
 * Drives a text input field with simulated taps and keyboard input, then checks its text, caret,
 * callbacks and displayed text. The fixture queues input, then runs a frame so that the field
 * takes it, while two listeners collect the values reported on changes and at the end of an edit.
 * The stored text and the displayed text are checked apart because an open composition shows in
 * the second alone. Strings are UTF-8, so a caret has both a character position and a byte
 * position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using Key = TextInput::Key;

class InputFieldTest : public testing_support::UiTest {
protected:
    InputFieldTest() {
        Place(field, {360, 600}, {400, 80});
        field.onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field.onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    }

    // The tap hits the centre of the field, which covers x 160 to 560 and y 560 to 640.
    void Focus() { Tap({360, 600}); }
    void Type(std::string text) {
        keyboard.Type(std::move(text));
        Frames(1);
    }
    void Keys(std::initializer_list<Key> keys) {
        for (Key key : keys)
            keyboard.PressKey(key);
        Frames(1);
    }
    const Text& shown() const { return *field.textComponent; }

    // Member initialisers run before the constructor body, so the field and both lists exist when
    // the listeners are added there.
    InputField& field = CreateInputField("Name", root, "Your name");
    TextInput& keyboard = world->GetSubsystem<TextInput>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, AClickFocusesTheFieldAndAsksForTheKeyboard) {
    keyboard.Type("typed before the focus");
    EXPECT_FALSE(keyboard.wanted());
    Focus();
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(keyboard.wanted());
    Type("Ann");
    EXPECT_EQ(field.text(), "Ann");
    EXPECT_EQ(changes, std::vector<std::string>{"Ann"});
    EXPECT_EQ(shown().text(), "Ann");
    EXPECT_EQ(shown().caretByte(), 3);
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretByCharacters) {
    Focus();
    Type("h\xC3\xA9llo");  // héllo
    // From héllo the caret goes 0, 1, 2, and Backspace removes both bytes of é as one character,
    // which leaves the caret at 1.
    Keys({Key::Home, Key::Right, Key::Right, Key::Backspace});
    EXPECT_EQ(field.text(), "hllo");
    EXPECT_EQ(field.caretPosition(), 1);
    Type("\xE2\x82\xAC");  // the euro sign, three bytes
    // Delete takes the first l after the euro sign, End goes to 4 and Left to 3. In bytes that
    // caret is 1 + 3 + 1 = 5.
    Keys({Key::Delete, Key::End, Key::Left});
    EXPECT_EQ(field.text(), "h\xE2\x82\xAClo");
    EXPECT_EQ(field.caretPosition(), 3);
    EXPECT_EQ(shown().caretByte(), 5);
    Keys({Key::Home, Key::Backspace, Key::End, Key::Delete});  // nothing to either side
    EXPECT_EQ(field.text(), "h\xE2\x82\xAClo");
}

struct LimitCase {
    const char* name;
    // Counted in characters, not bytes; 0 stands for no limit, as the NoLimit case shows.
    int limit;
    std::string before;
    std::string pasted;
    std::string after;
};

class CharacterLimit : public InputFieldTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(CharacterLimit, CutsPastesAtWholeCharacters) {
    const LimitCase& c = GetParam();
    field.characterLimit = c.limit;
    // Set silently, so that changes holds just what the paste causes: one entry if the text
    // changed, none if the field was full.
    field.SetTextWithoutNotify(c.before);
    Focus();
    Type(c.pasted);
    EXPECT_EQ(field.text(), c.after);
    EXPECT_EQ(changes.size(), c.after == c.before ? 0u : 1u);
}

// In UndrawableDropped, a, b and c fill the limit of 3 and d is cut; counting before dropping
// would leave just ab. Its literal is split because a b or c right after a hex escape would be
// read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Pastes, CharacterLimit,
    testing::Values(
        LimitCase{"Ascii", 5, "", "Player1", "Playe"},
        LimitCase{"AccentsCountOnce", 5, "", "h\xC3\xA9llo world", "h\xC3\xA9llo"},
        LimitCase{"ThreeByteCharacters", 4, "ab", "\xE2\x82\xAC\xE2\x88\x9A\xE2\x88\x9E",
                  "ab\xE2\x82\xAC\xE2\x88\x9A"},
        LimitCase{"Emoji", 2, "", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        LimitCase{"AlreadyFull", 3, "abc", "d", "abc"},
        LimitCase{"NoLimit", 0, "", "a long name of many letters", "a long name of many letters"},
        LimitCase{"LineBreaksDropped", 0, "", "two\nlines", "twolines"},
        // No installed font draws U+F0000 or U+1F970: they go before the limit counts,
        // so the field never shows a box.
        LimitCase{"UndrawableDropped", 3, "",
                  "a\xF3\xB0\x80\x80"
                  "b\xF0\x9F\xA5\xB0"
                  "cd",
                  "abc"},
        LimitCase{"EmojiFromTheFallbackFont", 0, "a", "\xF0\x9F\xA4\xA3", "a\xF0\x9F\xA4\xA3"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST_F(InputFieldTest, ReturnAPressElsewhereOrDisablingEndTheEdit) {
    Focus();
    Type("Bo");
    Keys({Key::Return});
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(keyboard.wanted());
    EXPECT_EQ(shown().caretByte(), -1);

    Focus();
    Type("b");
    Tap({100, 100});  // empty space: the world gets it, and the edit ends
    EXPECT_FALSE(field.isFocused());

    Focus();
    field.gameObject().SetActive(false);
    // The last Bob shows that an edit reports its end even if nothing was typed, and that
    // disabling the object reports it without another frame.
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo", "Bob", "Bob"}));
}

TEST_F(InputFieldTest, EscapePutsBackTheTextTheEditStartedWith) {
    field.SetText("Cat");
    Focus();
    Type("erpillar");
    Keys({Key::Escape, Key::Backspace});  // keys after the end are not the field's
    EXPECT_EQ(field.text(), "Cat");
    // Putting the old text back counts as a change, so Cat is reported again after Caterpillar,
    // and the end of the edit carries the restored text.
    EXPECT_EQ(changes, (std::vector<std::string>{"Cat", "Caterpillar", "Cat"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Cat"});
}

TEST_F(InputFieldTest, TheCompositionShowsAtTheCaretWithoutEnteringTheText) {
    Focus();
    EXPECT_TRUE(field.placeholder->enabled());
    keyboard.SetComposition("\xE3\x81\x8B");  // か, still being composed
    Frames(1);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(shown().text(), "\xE3\x81\x8B");
    EXPECT_EQ(shown().caretByte(), 3);
    EXPECT_FALSE(field.placeholder->enabled());
    keyboard.SetComposition("");
    Type("\xE2\x88\x91");  // committed
    EXPECT_EQ(field.text(), "\xE2\x88\x91");
    EXPECT_FALSE(field.placeholder->enabled());
}

TEST_F(InputFieldTest, TextSetFromCodeNotifiesOnChangeAndKeepsTheLimit) {
    field.characterLimit = 4;
    field.SetText("Player1");
    field.SetText("Play");
    field.SetTextWithoutNotify("Quiet");
    EXPECT_EQ(field.text(), "Quie");
    EXPECT_EQ(changes, std::vector<std::string>{"Play"});
    EXPECT_EQ(shown().text(), "Quie");
    EXPECT_FALSE(field.placeholder->enabled());
    // Five characters come in, but the two undrawable ones go before the limit of 4 applies, so
    // the final ë survives.
    field.SetText("\xF3\xB0\x80\x80Zo\xF3\xB0\x80\x80\xC3\xAB");  // a name saved elsewhere
    EXPECT_EQ(field.text(), "Zo\xC3\xAB");
}

TEST_F(InputFieldTest, ANonInteractableFieldDoesNotFocus) {
    field.interactable = false;
    Focus();
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(keyboard.wanted());
}

TEST_F(InputFieldTest, FocusingAnotherFieldEndsTheFirstEdit) {
    InputField& other = CreateInputField("Other", root, "");
    Place(other, {360, 300}, {400, 80});
    Focus();
    Tap({360, 300});
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(other.isFocused());
    EXPECT_EQ(UiSystem::Current().focused(), &other);
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
