/*
 * Checks the helpers that treat UTF-8 text as characters instead of bytes: counting and locating
 * them, cleaning typed text and cutting a prefix. Two table-driven suites cover counting and
 * cleaning, and a single test covers the prefix. Non-ASCII input is spelled as byte escapes, which
 * fixes the exact bytes whatever the encoding of the source.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/utf8.h"

namespace {
using namespace engine;

struct CountCase {
    std::string text;
    size_t characters;
    size_t offsetOfSecond;  // byte offset of character 1
};

class Utf8Count : public testing::TestWithParam<CountCase> {};

// In "été" the first character takes two bytes, so character 1 starts at offset 2. An index at or
// past the character count gives the size of the text in bytes, never an offset beyond it.
TEST_P(Utf8Count, CountsCharactersNotBytes) {
    const CountCase& c = GetParam();
    EXPECT_EQ(utf8::Length(c.text), c.characters);
    EXPECT_EQ(utf8::ByteOffset(c.text, 1), c.offsetOfSecond);
    EXPECT_EQ(utf8::ByteOffset(c.text, c.characters), c.text.size());
    EXPECT_EQ(utf8::ByteOffset(c.text, c.characters + 5), c.text.size());
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Count,
                         testing::Values(CountCase{"abc", 3, 1},
                                         CountCase{"h\xC3\xA9llo", 5, 1},              // héllo
                                         CountCase{"\xC3\xA9t\xC3\xA9", 3, 2},         // été
                                         CountCase{"\xE6\x97\xA5\xE6\x9C\xAC", 2, 3},  // 日本
                                         CountCase{"\xF0\x9F\x98\x80!", 2, 4}));       // 😀!

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct CleanCase {
    const char* name;
    std::string typed;
    std::string kept;
};

class Utf8Clean : public testing::TestWithParam<CleanCase> {};

// Malformed bytes are dropped and the good text around them is kept. C0 AF is a two-byte spelling
// of a slash, which UTF-8 forbids; ED A0 80 encodes a surrogate; C2 85 is well formed but a
// control character.
TEST_P(Utf8Clean, KeepsOnlyWholePrintableCharacters) {
    EXPECT_EQ(utf8::CleanTyped(GetParam().typed), GetParam().kept);
}

// The stray 80 and the b are separate literals because a hex escape takes every hex digit that
// follows, b included.
INSTANTIATE_TEST_SUITE_P(
    Typed, Utf8Clean,
    testing::Values(CleanCase{"Plain", "Player1", "Player1"},
                    CleanCase{"MultiByte", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
                              "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"},
                    CleanCase{"LineBreaksAndTabs", "a\nb\r\tc", "abc"},
                    CleanCase{"StrayContinuation",
                              "a\x80"
                              "b",
                              "ab"},
                    CleanCase{"CutSequence", "ab\xE6\x97", "ab"},
                    CleanCase{"Overlong",
                              "\xC0\xAF"
                              "x",
                              "x"},
                    CleanCase{"Surrogate",
                              "\xED\xA0\x80"
                              "x",
                              "x"},
                    CleanCase{"DeleteAndC1Controls", "a\x7F\xC2\x85z", "az"}),
    [](const testing::TestParamInfo<CleanCase>& info) { return info.param.name; });

// The count is in characters: two of them are 2 + 3 = 5 bytes here. Asking for 9 when there are
// only 3 returns the whole text.
TEST(Utf8Prefix, NeverSplitsACharacter) {
    std::string text = "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // é日😀
    EXPECT_EQ(utf8::Prefix(text, 0), "");
    EXPECT_EQ(utf8::Prefix(text, 2), "\xC3\xA9\xE6\x97\xA5");
    EXPECT_EQ(utf8::Prefix(text, 9), text);
}

}  // namespace
