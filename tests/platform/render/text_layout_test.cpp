#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "platform/render/text_layout.h"
#include "platform/system/utf8.h"

namespace {
using namespace engine;

// One glyph per character, its code point, 10 font pixels wide (marks take no room), lines 20
// apart, so at font size 20 one unit is one pixel. "A" pulls "V" 4 pixels closer, and "xq"
// becomes one ligature glyph, U+E000.
class Monospace : public TextShaper {
public:
    void Shape(std::span<const char32_t> paragraph, std::span<const std::size_t> graphemes,
               bool rightToLeft, std::vector<ShapedGlyph>& out) const override {
        std::vector<ShapedGlyph> run;
        for (std::size_t i = graphemes.front(); i < graphemes.back(); ++i) {
            const char32_t c = paragraph[i];
            const bool next = i + 1 < graphemes.back();
            if (c == 'x' && next && paragraph[i + 1] == 'q') {
                run.push_back({0, 0xE000, i, 10.0f, 0.0f, {}});
                ++i;
                continue;
            }
            const bool mark = c >= 0x0300 && c < 0x0370;
            const float kern = c == 'A' && next && paragraph[i + 1] == 'V' ? -4.0f : 0.0f;
            run.push_back({0, c, i, mark ? 0.0f : 10.0f, kern, {}});
        }
        if (rightToLeft)
            std::reverse(run.begin(), run.end());
        out.insert(out.end(), run.begin(), run.end());
    }
    float LineHeight() const override { return 20.0f; }
    float Ascent() const override { return 16.0f; }
};

// Rebuilds one line by picking the glyphs that stand on the given baseline and looking up their
// source bytes. It adds one byte per glyph, so the text must be ASCII. A space swallowed by a wrap
// has no glyph there and is missing from the result.
std::string LineOf(const TextBlock& block, float baseline, const std::string& text) {
    std::string line;
    for (const PlacedGlyph& g : block.glyphs) {
        if (std::abs(g.origin.y - baseline) < 1e-3f)
            line += text[static_cast<size_t>(g.byteOffset)];
    }
    return line;
}

const Rect kBox{100, 200, 100, 60};  // ten glyphs wide, three lines tall

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsLongerThanTheWidth) {
    const std::string text = "one two three fourfivesixseven";
    Monospace m;
    TextBlock block = LayoutText(text, m, 20, kBox, TextAlign::UpperLeft, true);
    ASSERT_EQ(block.lineCount, 4);
    EXPECT_EQ(LineOf(block, 244, text), "one two");  // top 260, ascent 16
    EXPECT_EQ(LineOf(block, 224, text), "three");
    // Sixteen letters do not fit the ten-glyph width, so the word is cut after the tenth and the
    // other six go on the next line.
    EXPECT_EQ(LineOf(block, 204, text), "fourfivesi");
    EXPECT_EQ(LineOf(block, 184, text), "xseven");  // spills below the box
    EXPECT_FLOAT_EQ(block.glyphs[0].origin.x, 100.0f);
}

TEST(TextLayout, KeepsOneLineWithoutWrapAndHonoursLineBreaks) {
    Monospace m;
    TextBlock block =
        LayoutText("a long line of text\nnext", m, 20, kBox, TextAlign::UpperLeft, false);
    EXPECT_EQ(block.lineCount, 2);
    EXPECT_EQ(block.glyphs.size(), 19u + 4u);
    // Glyph 18 is the last of the first line's 19, and it lies past the box's right edge at 200.
    // The line break itself yields no glyph.
    EXPECT_FLOAT_EQ(block.glyphs[18].origin.x, 100.0f + 180.0f);
}

struct AlignCase {
    TextAlign align;
    float firstX;    // "abcd" is 40 wide in a 100 wide box at x 100
    float baseline;  // one 20-high line in a 60-high box at y 200, ascent 16
};

class TextAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PlacesTheBlockInsideTheRect) {
    Monospace m;
    TextBlock block = LayoutText("abcd", m, 20, kBox, GetParam().align, true);
    ASSERT_EQ(block.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(block.glyphs[0].origin.x, GetParam().firstX);
    EXPECT_FLOAT_EQ(block.glyphs[0].origin.y, GetParam().baseline);
}

// Indexes by the enum's value, so the names must stay in the order of TextAlign, row by row from
// the top.
std::string AlignName(const testing::TestParamInfo<AlignCase>& info) {
    static const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                  "LowerLeft",  "LowerCenter",  "LowerRight"};
    return names[static_cast<int>(info.param.align)];
}

// Horizontally 60 units are free: none, half or all of them go to the left of the text, giving
// 100, 130 or 160. Vertically 40 are free, so the line's top is at 260, 240 or 220, and the
// baseline 16 below it at 244, 224 or 204.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignment,
                         testing::Values(AlignCase{TextAlign::UpperLeft, 100, 244},
                                         AlignCase{TextAlign::UpperCenter, 130, 244},
                                         AlignCase{TextAlign::UpperRight, 160, 244},
                                         AlignCase{TextAlign::MiddleLeft, 100, 224},
                                         AlignCase{TextAlign::MiddleCenter, 130, 224},
                                         AlignCase{TextAlign::MiddleRight, 160, 224},
                                         AlignCase{TextAlign::LowerLeft, 100, 204},
                                         AlignCase{TextAlign::LowerCenter, 130, 204},
                                         AlignCase{TextAlign::LowerRight, 160, 204}),
                         AlignName);

TEST(TextLayout, CentringIgnoresTheSpaceAWrapLeavesBehind) {
    Monospace m;
    TextBlock block =
        LayoutText("abcdef ghij", m, 20, {0, 0, 80, 40}, TextAlign::UpperCenter, true);
    ASSERT_EQ(block.lineCount, 2);
    EXPECT_FLOAT_EQ(block.glyphs[0].origin.x, 10.0f);  // "abcdef" is 60 wide in 80
}

TEST(TextLayout, ScalesWithTheFontSizeAndAppliesKerning) {
    Monospace m;
    TextBlock block = LayoutText("AVA", m, 40, {0, 0, 500, 100}, TextAlign::LowerLeft, false);
    EXPECT_FLOAT_EQ(block.scale, 2.0f);
    // Size 40 doubles the font's numbers: the advance becomes 20 and the kerning of -4 becomes -8.
    EXPECT_FLOAT_EQ(block.glyphs[1].origin.x, 20.0f - 8.0f);
    // The pair V, A has no kerning of its own, but the earlier shift of -8 carries on to the
    // glyphs after it.
    EXPECT_FLOAT_EQ(block.glyphs[2].origin.x, 40.0f - 8.0f);
}

struct CaretCase {
    const char* text;
    // Counts bytes of the UTF-8 text, not characters.
    int caretByte;
    float x;  // caret centre
    float top;
};

class Caret : public testing::TestWithParam<CaretCase> {};

TEST_P(Caret, StandsBeforeTheCharacterAtItsByte) {
    Monospace m;
    const CaretCase& c = GetParam();
    TextBlock block =
        LayoutText(c.text, m, 20, {0, 0, 100, 60}, TextAlign::UpperLeft, true, c.caretByte);
    ASSERT_TRUE(block.hasCaret);
    // Compares the caret's centre, so the cases do not depend on how wide the caret is.
    EXPECT_FLOAT_EQ(block.caret.x + block.caret.width * 0.5f, c.x);
    EXPECT_FLOAT_EQ(block.caret.y + block.caret.height, c.top);
    EXPECT_FLOAT_EQ(block.caret.height, 20.0f);
}

// In "ab\ncd" byte 2 is the line break, so the caret stands at the end of the first line, x 20.
// Byte 3 is already the c, which puts it at x 0 with its top one line lower, at 40. A break at the
// very end, as in "ab\n", opens an empty line that can still hold the caret.
INSTANTIATE_TEST_SUITE_P(
    Positions, Caret,
    testing::Values(CaretCase{"", 0, 0, 60}, CaretCase{"abc", 0, 0, 60},
                    CaretCase{"abc", 3, 30, 60}, CaretCase{"ab\ncd", 2, 20, 60},
                    CaretCase{"ab\ncd", 3, 0, 40}, CaretCase{"ab\n", 3, 0, 40},
                    // "é" is two bytes: a caret after it is after one glyph.
                    CaretCase{"\xc3\xa9x", 2, 10, 60},
                    // The space swallowed by a wrap keeps its caret at the first line's end.
                    CaretCase{"abcdefgh ijk", 8, 80, 60}, CaretCase{"abcdefgh ijk", 9, 0, 40},
                    // Hebrew reads from the right: a caret before a letter is at its right edge.
                    CaretCase{"\xd7\x90\xd7\x91\xd7\x92", 0, 30, 60},
                    CaretCase{"\xd7\x90\xd7\x91\xd7\x92", 2, 20, 60},
                    CaretCase{"\xd7\x90\xd7\x91\xd7\x92", 6, 0, 60}),
    [](const testing::TestParamInfo<CaretCase>& info) {
        return "Case" + std::to_string(info.index) + "Byte" + std::to_string(info.param.caretByte);
    });

// Encodes code points below 0x10000, which take one to three bytes; the input must stay in that
// range. For example 0x5D0 becomes 0xC0 | 0x17 = 0xD7, followed by 0x80 | 0x10 = 0x90.
std::string Utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u32string Drawn(const TextBlock& block) {
    std::u32string drawn;
    for (const PlacedGlyph& g : block.glyphs)
        drawn += static_cast<char32_t>(g.glyph);
    return drawn;
}

struct OrderCase {
    const char* name;
    std::u32string text;
    std::u32string drawn;    // left to right
    std::vector<int> bytes;  // where each drawn glyph's character starts
};

class ReadingOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ReadingOrder, ShowsRightToLeftRunsFromTheRight) {
    const OrderCase& c = GetParam();
    Monospace m;
    TextBlock block = LayoutText(Utf8(c.text), m, 20, kBox, TextAlign::UpperLeft, true);
    EXPECT_EQ(Drawn(block), c.drawn);
    std::vector<int> bytes;
    for (size_t i = 0; i < block.glyphs.size(); ++i) {
        bytes.push_back(block.glyphs[i].byteOffset);
        EXPECT_FLOAT_EQ(block.glyphs[i].origin.x, 100.0f + 10.0f * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ReadingOrder,
    testing::Values(OrderCase{"Latin", U"abc", U"abc", {0, 1, 2}},
                    OrderCase{"Hebrew", U"אבג", U"גבא", {4, 2, 0}},
                    OrderCase{
                        "HebrewInsideLatin", U"ab אב cd", U"ab בא cd", {0, 1, 2, 5, 3, 7, 8, 9}},
                    // Digits read left to right inside a right-to-left paragraph.
                    OrderCase{"NumberInsideHebrew", U"אב 12", U"12 בא", {5, 6, 4, 2, 0}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(TextLayout, WrapsRightToLeftTextIntoLinesThatEachReadFromTheRight) {
    Monospace m;
    // Two four-letter Hebrew words in a box six glyphs wide.
    const std::u32string text = U"אבגד הוזח";
    TextBlock block = LayoutText(Utf8(text), m, 20, {0, 0, 60, 60}, TextAlign::UpperRight, true);
    ASSERT_EQ(block.lineCount, 2);
    // Lines come top first, each from left to right, so the last letter of the first word leads
    // the whole string.
    EXPECT_EQ(Drawn(block), U"דגבאחזוה");
    EXPECT_FLOAT_EQ(block.glyphs[0].origin.x, 20.0f);  // the space the wrap took is not shown
    // The second line's first glyph: four letters are 40 wide, and setting them against the right
    // edge of 60 leaves 20.
    EXPECT_FLOAT_EQ(block.glyphs[4].origin.x, 20.0f);
}

struct OverflowCase {
    const char* name;
    std::u32string text;
    TextAlign align;
    int caretByte;
    float leftmostX;  // of the first glyph from the left; the box spans x 100..200
    float caretX;     // centre, when there is a caret
};

class Overflow : public testing::TestWithParam<OverflowCase> {};

// With wrapping off, a line wider than the box cannot obey its alignment. It is held at the edge
// where reading starts, unless the caret would then fall outside; in that case the line slides
// just far enough to bring the caret to the box's edge.
TEST_P(Overflow, ALineTooWideStartsAtItsReadingEdgeAndFollowsTheCaret) {
    const OverflowCase& c = GetParam();
    Monospace m;
    TextBlock block = LayoutText(Utf8(c.text), m, 20, kBox, c.align, false, c.caretByte);
    ASSERT_FALSE(block.glyphs.empty());
    EXPECT_FLOAT_EQ(block.glyphs[0].origin.x, c.leftmostX);
    if (c.caretByte >= 0) {
        ASSERT_TRUE(block.hasCaret);
        EXPECT_FLOAT_EQ(block.caret.x + block.caret.width * 0.5f, c.caretX);
    }
}

const std::u32string kFifteen = U"abcdefghijklmno";  // 150 wide in a 100 wide box
// Also fifteen letters, but thirty bytes, so a caret at byte 30 is at the end of the text.
const std::u32string kFifteenHebrew = U"אבגדהוזחטיךכלםמ";

// The Latin line is 150 wide: with the caret at its end it moves left by 50, so it starts at 50
// and the caret stands at 200. The Hebrew line starts reading at 200 and so reaches left to 50; a
// caret at its end slides it right until both are at 100. Eight letters and three spaces are 110
// wide and start at 90. Where caretByte is -1, the final 0 is not checked.
INSTANTIATE_TEST_SUITE_P(
    Lines, Overflow,
    testing::Values(
        OverflowCase{"FitsCentred", U"abc", TextAlign::MiddleCenter, 3, 135, 165},
        OverflowCase{"LatinShowsItsStart", kFifteen, TextAlign::MiddleCenter, -1, 100, 0},
        OverflowCase{"CaretAtTheStart", kFifteen, TextAlign::MiddleRight, 0, 100, 100},
        OverflowCase{"CaretAtTheEndSlidesTheLine", kFifteen, TextAlign::MiddleLeft, 15, 50, 200},
        OverflowCase{"HebrewShowsItsStartOnTheRight", kFifteenHebrew, TextAlign::MiddleCenter, -1,
                     50, 0},
        OverflowCase{"HebrewCaretAtTheEnd", kFifteenHebrew, TextAlign::MiddleCenter, 30, 100, 100},
        // Spaces typed after the text push the caret out: the text makes way.
        OverflowCase{"TrailingSpaces", U"abcdefgh   ", TextAlign::MiddleLeft, 11, 90, 200}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return info.param.name; });

TEST(TextLayout, ACaretNeverStandsInsideAClusterOrALigature) {
    Monospace m;
    // "e" and a combining acute are one cluster: a caret asked for between them goes after it.
    const std::string accented = "e\xcc\x81x";
    TextBlock block = LayoutText(accented, m, 20, kBox, TextAlign::UpperLeft, true, 1);
    EXPECT_FLOAT_EQ(block.caret.x + block.caret.width * 0.5f, 110.0f);
    ASSERT_EQ(block.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(block.glyphs[1].origin.x, 110.0f);  // the mark sits on its letter's pen end
    // The shaper drew "xq" as one glyph: the two letters are one stop for the caret.
    block = LayoutText("axqb", m, 20, kBox, TextAlign::UpperLeft, true, 2);
    EXPECT_EQ(Drawn(block), U"a\uE000b");
    EXPECT_FLOAT_EQ(block.caret.x + block.caret.width * 0.5f, 120.0f);
}

TEST(TextLayout, AWordBreaksBetweenClustersNeverInsideOne) {
    Monospace m;
    // Nine letters, then Devanagari ka with its vowel sign aa (one cluster, two glyphs 10 wide
    // each), in a box ten glyphs wide: the cluster moves to the next line whole.
    const std::string text =
        "abcdefghi\xe0\xa4\x95\xe0\xa4\xbe"
        "k";
    TextBlock block = LayoutText(text, m, 20, kBox, TextAlign::UpperLeft, true);
    ASSERT_EQ(block.lineCount, 2);
    EXPECT_EQ(LineOf(block, 244, text), "abcdefghi");
    ASSERT_EQ(block.glyphs.size(), 12u);
    for (size_t i = 9; i < 12; ++i) {
        EXPECT_FLOAT_EQ(block.glyphs[i].origin.y, 224.0f) << i;
        EXPECT_FLOAT_EQ(block.glyphs[i].origin.x, 100.0f + 10.0f * static_cast<float>(i - 9));
    }
}

TEST(TextLayout, NothingIsLaidOutAtSizeZero) {
    Monospace m;
    TextBlock block = LayoutText("abc", m, 0, kBox, TextAlign::UpperLeft, true, 0);
    EXPECT_TRUE(block.glyphs.empty());
    // Size zero drops the caret as well, although one was asked for at byte 0.
    EXPECT_FALSE(block.hasCaret);
}

// The two vectors run in parallel: entry i of each describes the i-th decoded character.
struct Utf8Case {
    std::string bytes;
    std::vector<char32_t> codepoints;
    std::vector<int> offsets;
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, YieldsCodePointsAndWhereTheyStart) {
    std::vector<utf8::DecodedChar> decoded = utf8::Decode(GetParam().bytes);
    ASSERT_EQ(decoded.size(), GetParam().codepoints.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded[i].codepoint, GetParam().codepoints[i]) << i;
        EXPECT_EQ(decoded[i].byteOffset, GetParam().offsets[i]) << i;
    }
}

constexpr char32_t kBad = utf8::kReplacementChar;

// Takes the name by position in the value list below, so a new case needs its name at the same
// place; without one the index would run past the array.
std::string Utf8Name(const testing::TestParamInfo<Utf8Case>& info) {
    static const char* names[] = {"Ascii",    "MultiByte", "StrayContinuation", "CutShort",
                                  "Overlong", "Surrogate", "Overlong3",         "PastUnicode"};
    return names[info.index];
}

// The valid characters take 2, 3 and 4 bytes and so start at 0, 2 and 5. In a malformed sequence
// each byte becomes a replacement character of its own: "\xe2\x82" announces three bytes but has
// two, and gives two replacements at 0 and 1. The last case would be 0x110000, one past the
// highest code point.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decoding,
    testing::Values(Utf8Case{"Ab", {U'A', U'b'}, {0, 1}},
                    Utf8Case{
                        "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", {0xE9, 0x20AC, 0x1F600}, {0, 2, 5}},
                    Utf8Case{"\x80z", {kBad, U'z'}, {0, 1}},                  // stray continuation
                    Utf8Case{"\xe2\x82", {kBad, kBad}, {0, 1}},               // cut short
                    Utf8Case{"\xc0\xaf", {kBad, kBad}, {0, 1}},               // overlong
                    Utf8Case{"\xed\xa0\x80", {kBad, kBad, kBad}, {0, 1, 2}},  // surrogate
                    Utf8Case{"\xe0\x80\xaf", {kBad, kBad, kBad}, {0, 1, 2}},  // overlong 3-byte
                    Utf8Case{"\xf4\x90\x80\x80", {kBad, kBad, kBad, kBad}, {0, 1, 2, 3}}),
    Utf8Name);

}  // namespace
