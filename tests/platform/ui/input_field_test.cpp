/*
 * Drives an InputField as a player would: a tap gives it the focus, text and keys are queued on
 * the keyboard, and a frame lets the field take them in. The fixture records each reported change
 * and each end of an edit, so the tests check both what the field holds and what it tells its
 * listeners. They cover the caret, the character limit, refused characters, fonts that arrive
 * late, composition and the ways an edit ends. Lengths and caret positions count characters as a
 * reader sees them, while caretByte counts bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/font_set.h"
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

    // The point where the constructor placed the field.
    void Focus() { Tap({360, 600}); }
    // The keyboard only queues the text; the frame is what hands it to the field.
    void Type(std::string text) {
        keyboard.Type(std::move(text));
        Frames(1);
    }
    // All the keys land in one frame and apply in the order given.
    void Keys(std::initializer_list<Key> keys) {
        for (Key key : keys)
            keyboard.PressKey(key);
        Frames(1);
    }
    const Text& shown() const { return *field.textComponent; }

    InputField& field = CreateInputField("Name", root, "Your name");
    TextInput& keyboard = world->GetSubsystem<TextInput>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, AClickFocusesTheFieldAndAsksForTheKeyboard) {
    // Queued with no field in focus, so it must be gone by the time "Ann" is typed.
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
    // Two steps right from the start put the caret after é, and Backspace takes both of its bytes:
    // "hllo" with the caret at 1.
    Keys({Key::Home, Key::Right, Key::Right, Key::Backspace});
    EXPECT_EQ(field.text(), "hllo");
    EXPECT_EQ(field.caretPosition(), 1);
    Type("\xE2\x82\xAC");  // the euro sign, three bytes
    // The caret stands after the euro sign, so Delete takes the first l. End goes to 4 and Left to
    // 3, which is byte 5: one for h, three for the euro sign, one for l.
    Keys({Key::Delete, Key::End, Key::Left});
    EXPECT_EQ(field.text(), "h\xE2\x82\xAClo");
    EXPECT_EQ(field.caretPosition(), 3);
    EXPECT_EQ(shown().caretByte(), 5);
    Keys({Key::Home, Key::Backspace, Key::End, Key::Delete});  // nothing to either side
    EXPECT_EQ(field.text(), "h\xE2\x82\xAClo");
}

struct LimitCase {
    const char* name;
    // Counted in characters, not bytes; 0 means no limit.
    int limit;
    std::string before;
    std::string pasted;
    std::string after;
};

class CharacterLimit : public InputFieldTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(CharacterLimit, CutsPastesAtWholeCharacters) {
    const LimitCase& c = GetParam();
    field.characterLimit = c.limit;
    // Set silently, so that changes holds only what the paste causes.
    field.SetTextWithoutNotify(c.before);
    Focus();
    Type(c.pasted);
    EXPECT_EQ(field.text(), c.after);
    // A paste reports one change however long it is, and none when the text ends up as it was.
    EXPECT_EQ(changes.size(), c.after == c.before ? 0u : 1u);
}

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
        // No installed font draws U+F0000: the paste is refused whole, never half taken.
        LimitCase{"UndrawableRefused", 3, "",
                  "a\xF3\xB0\x80\x80"
                  "bcd",
                  ""},
        LimitCase{"EmojiFromTheFallbackFont", 0, "a", "\xF0\x9F\xA4\xA3", "a\xF0\x9F\xA4\xA3"},
        // A mark typed as its own code point joins its letter and takes no room.
        LimitCase{"MarksJoinTheirLetter", 4, "", "Zoe\xCC\x88y", "Zoe\xCC\x88y"},
        LimitCase{"AMarkStillFitsAFullField", 3, "Zoe", "\xCC\x88", "Zoe\xCC\x88"},
        // Four flags, two regional letters each: three whole flags fit, never half of one.
        LimitCase{"FlagsWhole", 3, "",
                  "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"
                  "\xF0\x9F\x87\xAE\xF0\x9F\x87\xB9\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8",
                  "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"
                  "\xF0\x9F\x87\xAE\xF0\x9F\x87\xB9"}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// नमस्ते: न, म, the conjunct's half स्, ते: four clusters of six code points.
const std::string kNamaste =
    "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87";

// Four times four clusters fill the field exactly, though they make 24 code points; a limit
// counted in code points would cut the name short.
TEST_F(InputFieldTest, SixteenDevanagariClustersFitASixteenCharacterField) {
    field.characterLimit = 16;
    Focus();
    Type(kNamaste + kNamaste + kNamaste + kNamaste);  // 24 code points
    EXPECT_EQ(field.text(), kNamaste + kNamaste + kNamaste + kNamaste);
    EXPECT_EQ(field.caretPosition(), 16);
    Type("\xe0\xa4\x95");  // क: a seventeenth cluster does not fit
    EXPECT_EQ(field.text(), kNamaste + kNamaste + kNamaste + kNamaste);
    // The same name from code (a saved one) is cut at a whole cluster too.
    field.SetTextWithoutNotify(kNamaste + kNamaste + kNamaste + kNamaste + kNamaste);
    EXPECT_EQ(field.text(), kNamaste + kNamaste + kNamaste + kNamaste);
}

TEST_F(InputFieldTest, BackspaceAndTheCaretStepOverWholeEmoji) {
    const std::string heart = "\xe2\x9d\xa4\xef\xb8\x8f";  // ❤️: the heart and its selector
    const std::string family =
        "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7";
    const std::string flag = "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7";
    const std::string thumb = "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd";  // with a skin tone
    Focus();
    Type("a" + heart + family + flag + thumb);
    // Five characters: the letter, heart, family, flag and thumb, whatever number of code points
    // each takes.
    EXPECT_EQ(field.caretPosition(), 5);
    Keys({Key::Backspace});
    EXPECT_EQ(field.text(), "a" + heart + family + flag);
    Keys({Key::Backspace});
    EXPECT_EQ(field.text(), "a" + heart + family);
    // From the end of "a", heart, family, Left steps over the whole family, so Backspace takes the
    // heart and leaves the caret at 1, before the family that Delete then removes.
    Keys({Key::Left, Key::Backspace});
    EXPECT_EQ(field.text(), "a" + family);
    EXPECT_EQ(field.caretPosition(), 1);
    Keys({Key::Delete});
    EXPECT_EQ(field.text(), "a");
    Keys({Key::Backspace});
    EXPECT_EQ(field.text(), "");
}

// Handling all text before all keys, or the reverse, would give another result. Traced: "abc"
// loses c, gains d, the caret goes home and X lands in front, giving "Xabd" with the caret at 1,
// where the next e goes in.
TEST_F(InputFieldTest, TextAndKeysOfOneFrameApplyInTheOrderTyped) {
    field.SetText("abc");
    Focus();
    keyboard.PressKey(Key::Backspace);
    keyboard.Type("d");
    keyboard.PressKey(Key::Home);
    keyboard.Type("X");
    Frames(1);
    EXPECT_EQ(field.text(), "Xabd");
    // Typing after Return in the same frame is not the field's.
    keyboard.Type("e");
    keyboard.PressKey(Key::Return);
    keyboard.Type("f");
    Frames(1);
    EXPECT_EQ(field.text(), "Xeabd");
    EXPECT_EQ(ends, std::vector<std::string>{"Xeabd"});
}

TEST_F(InputFieldTest, TypingNoFontDrawsIsRefusedWithANoticeInTheField) {
    Focus();
    Type("Zo");
    Type("\xF3\xB0\x80\x80");  // U+F0000: no installed font has it
    EXPECT_EQ(field.text(), "Zo");
    // The refused character reports no change.
    EXPECT_EQ(changes, std::vector<std::string>{"Zo"});
    EXPECT_EQ(field.notice(), InputField::kUndrawable);
    // The notice takes the text's place on screen, without a caret (-1), while text() keeps "Zo".
    EXPECT_EQ(shown().text(), InputField::kUndrawable);
    EXPECT_EQ(shown().caretByte(), -1);
    // The notice's whole time at 60 frames a second, and two frames more so that it has surely run
    // out.
    Frames(static_cast<int>(InputField::kNoticeSeconds * 60) + 2);
    EXPECT_EQ(field.notice(), "");
    EXPECT_EQ(shown().text(), "Zo");
    // Typing again takes the notice away at once.
    Type("\xF3\xB0\x80\x80");
    Type("e");
    EXPECT_EQ(field.notice(), "");
    EXPECT_EQ(shown().text(), "Zoe");
}

// A finder whose Devanagari file is still on its way until the test lets it come.
class SlowFinder final : public FontFinder {
public:
    // Answers for the Devanagari block only, U+0900 to U+097F, and marks the file as there once
    // arrived is above zero.
    std::optional<Found> Find(char32_t c, bool) override {
        if (c < 0x0900 || c > 0x097F)
            return std::nullopt;
        return Found{path, arrived > 0};
    }
    // The test raises this count itself, which is how the arrival becomes known.
    std::uint64_t arrivals() const override { return arrived; }
    std::string path;
    std::uint64_t arrived = 0;
};

struct ComingCase {
    const char* name;
    std::string file;  // what the file turns out to be
    // The text expected to remain once the font has come.
    std::string kept;
};

class FontOnItsWay : public InputFieldTest, public testing::WithParamInterface<ComingCase> {};

TEST_P(FontOnItsWay, TextWaitsForItsFontAndGoesIfTheFontLacksIt) {
    auto owned = std::make_unique<SlowFinder>();
    // Taken before the pointer is moved away, so the test can still steer the finder that the font
    // set now owns.
    SlowFinder& finder = *owned;
    world->GetSubsystem<FontSet>().UseFinder(std::move(owned));
    finder.path = GetParam().file;
    Focus();
    Type("a\xe0\xa4\x85");  // a, then Devanagari a: taken while its font is coming
    EXPECT_EQ(field.text(), "a\xe0\xa4\x85");
    EXPECT_EQ(field.notice(), "");
    // The edit is over before the font comes, so the field must check its text again even without
    // the focus.
    Keys({Key::Return});
    finder.arrived = 1;
    Frames(1);
    EXPECT_EQ(field.text(), GetParam().kept);
    // Only the font without the letter leaves "a", and then the notice tells the player why the
    // letter went.
    EXPECT_EQ(field.notice(), GetParam().kept == "a" ? InputField::kUndrawable : "");
    EXPECT_EQ(ends.back(), GetParam().kept);  // what was kept, as the edit's end
}

// Both paths must exist on the machine; DejaVu Sans stands for a font that arrives but has no
// Devanagari.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, FontOnItsWay,
    testing::Values(ComingCase{"HasIt",
                               "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
                               "a\xe0\xa4\x85"},
                    ComingCase{"LacksIt", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "a"}),
    [](const testing::TestParamInfo<ComingCase>& info) { return info.param.name; });

TEST_F(InputFieldTest, ReturnAPressElsewhereOrDisablingEndTheEdit) {
    Focus();
    Type("Bo");
    Keys({Key::Return});
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(keyboard.wanted());
    EXPECT_EQ(shown().caretByte(), -1);

    Focus();
    // A new focus keeps the old text and puts the caret at its end, so this makes "Bob".
    Type("b");
    Tap({100, 100});  // empty space: the world gets it, and the edit ends
    EXPECT_FALSE(field.isFocused());

    Focus();
    field.gameObject().SetActive(false);
    // The last edit typed nothing, yet its end is reported too, hence "Bob" twice.
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo", "Bob", "Bob"}));
}

TEST_F(InputFieldTest, EscapePutsBackTheTextTheEditStartedWith) {
    field.SetText("Cat");
    Focus();
    Type("erpillar");
    // Both keys come in one frame: had the Backspace still reached the field, "Ca" would be left.
    Keys({Key::Escape, Key::Backspace});  // keys after the end are not the field's
    EXPECT_EQ(field.text(), "Cat");
    // The first "Cat" comes from SetText, the last from Escape, which reports the text it puts
    // back as a change.
    EXPECT_EQ(changes, (std::vector<std::string>{"Cat", "Caterpillar", "Cat"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Cat"});
}

TEST_F(InputFieldTest, TheCompositionShowsAtTheCaretWithoutEnteringTheText) {
    Focus();
    EXPECT_TRUE(field.placeholder->enabled());
    keyboard.SetComposition("\xE3\x81\x8B");  // か, still being composed
    Frames(1);
    // The composed character is drawn, three bytes with the caret behind it, and hides the
    // placeholder, though the field's own text is still empty.
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(shown().text(), "\xE3\x81\x8B");
    EXPECT_EQ(shown().caretByte(), 3);
    EXPECT_FALSE(field.placeholder->enabled());
    // The composition is cleared before the committed text arrives, so only the latter is left.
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
    // "Player1" is cut to "Play" and reported so; setting "Play" again changes nothing, and
    // "Quiet" is cut to "Quie" in silence.
    EXPECT_EQ(changes, std::vector<std::string>{"Play"});
    EXPECT_EQ(shown().text(), "Quie");
    EXPECT_FALSE(field.placeholder->enabled());
    // Text from code loses only the characters no font draws and keeps the rest, unlike a paste,
    // which is refused whole.
    field.SetText("\xF3\xB0\x80\x80Zo\xF3\xB0\x80\x80\xC3\xAB");  // a name saved elsewhere
    EXPECT_EQ(field.text(), "Zo\xC3\xAB");
}

TEST_F(InputFieldTest, ANonInteractableFieldDoesNotFocus) {
    field.interactable = false;
    // The tap lands on the field, but must not give it the focus.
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
    // Only the first field has listeners here, so the one end is its own, reported though nothing
    // was typed.
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
