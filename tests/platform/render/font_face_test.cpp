#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/render/font_face.h"
#include "platform/render/font_set.h"
#include "platform/system/graphemes.h"

namespace {
using namespace engine;

const FontSet::Files kSystem = FontSet::SystemFiles();
const std::string kSymbola = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
const std::string kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr char32_t kRollingOnTheFloor = 0x1F923;  // an emoji DejaVu lacks
constexpr char32_t kPrivatePlane = 0xF0000;       // no installed font draws this

bool Inked(const GlyphBitmap& bitmap) {
    return std::any_of(bitmap.pixels.begin(), bitmap.pixels.end(), [](auto a) { return a > 0; });
}

std::vector<ShapedGlyph> ShapeRun(const FontFace& face, std::u32string_view text) {
    const std::vector<std::size_t> graphemes = utf8::GraphemeStarts(text);
    std::vector<ShapedGlyph> out;
    face.Shape(text, graphemes, false, out);
    return out;
}

struct MetricsCase {
    bool bold;
    int pixelsPerEm;
    float lineHeight, ascent, advanceW, kernTo, kernAV;
};

class FaceMetrics : public testing::TestWithParam<MetricsCase> {};

// The numbers the layout has always used for DejaVu, so text keeps its place and size.
TEST_P(FaceMetrics, AreWholePixelsAsTheTextWasAlwaysLaidOut) {
    const MetricsCase& c = GetParam();
    FontSet fonts(kSystem);
    FontFace face(fonts, c.bold, c.pixelsPerEm);
    EXPECT_EQ(face.LineHeight(), c.lineHeight);
    EXPECT_EQ(face.Ascent(), c.ascent);
    EXPECT_EQ(ShapeRun(face, U"W").at(0).advance, c.advanceW);
    EXPECT_EQ(ShapeRun(face, U"To").at(0).kernAfter, c.kernTo);
    EXPECT_EQ(ShapeRun(face, U"AV").at(0).kernAfter, c.kernAV);
    EXPECT_EQ(ShapeRun(face, U"oo").at(0).kernAfter, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FaceMetrics,
                         testing::Values(MetricsCase{false, 40, 47, 38, 40, -7, -3},
                                         MetricsCase{true, 64, 75, 60, 71, -8, -4},
                                         MetricsCase{true, 128, 149, 119, 141, -17, -9}));

TEST(FontFace, GlyphCellsSitOnTheBaselineWithTheirBearings) {
    FontSet fonts(kSystem);
    FontFace face(fonts, false, 40);
    const ShapedGlyph p = ShapeRun(face, U"p").at(0);
    GlyphBitmap cell = face.Render(p.font, p.glyph);
    EXPECT_FALSE(cell.colour);
    EXPECT_GT(cell.left, 0);           // 'p' starts right of the pen
    EXPECT_GT(cell.top, 0);            // above the baseline
    EXPECT_GT(cell.height, cell.top);  // and its tail below it
    EXPECT_LE(cell.top, face.Ascent());
    EXPECT_TRUE(Inked(cell));
    const ShapedGlyph space = ShapeRun(face, U" ").at(0);
    EXPECT_EQ(face.Render(space.font, space.glyph).width, 0);  // a space has no ink
}

TEST(FontFace, ColourEmojiAreDrawnAtTheTextsSize) {
    FontSet fonts({kSystem.regular, kSystem.bold, {kEmoji}});
    FontFace face(fonts, false, 40);
    const std::vector<ShapedGlyph> thumb = ShapeRun(face, U"\U0001F44D\U0001F3FD");
    ASSERT_EQ(thumb.size(), 1u);  // one glyph: the thumb in its skin tone
    EXPECT_TRUE(face.Colour(thumb[0].font));
    GlyphBitmap cell = face.Render(thumb[0].font, thumb[0].glyph);
    EXPECT_TRUE(cell.colour);
    EXPECT_EQ(cell.pixels.size(), static_cast<size_t>(cell.width * cell.height * 4));
    EXPECT_NEAR(cell.height, 40, 8);
    EXPECT_NEAR(thumb[0].advance, 50, 4);  // Noto's emoji are 1.25 em wide
    // Not one grey: a colour picture.
    bool tinted = false;
    for (size_t i = 0; i + 3 < cell.pixels.size() && !tinted; i += 4)
        tinted = cell.pixels[i + 3] > 200 && cell.pixels[i] != cell.pixels[i + 2];
    EXPECT_TRUE(tinted);
}

TEST(FontSet, DrawsWhatDejaVuLacksFromTheFinderAndNothingWhenNoFileHasIt) {
    FontSet system(kSystem, SystemFontFinder());
    const std::u32string emoji(1, kRollingOnTheFloor);
    const std::u32string unknown(1, kPrivatePlane);
    EXPECT_TRUE(system.CanDraw(emoji));
    EXPECT_EQ(system.file(system.Pick(emoji, false)).path(), kEmoji);
    EXPECT_FALSE(system.CanDraw(unknown));

    FontSet dejaVuOnly(kSystem);
    FontFace bare(dejaVuOnly, false, 40);
    EXPECT_FALSE(dejaVuOnly.CanDraw(emoji));
    EXPECT_EQ(dejaVuOnly.Pick(emoji, false), FontSet::kNone);
    EXPECT_TRUE(ShapeRun(bare, emoji).empty());  // no box, no room
}

TEST(FontSet, LooksInTheWeightThenTheRegularFileThenTheFallbacksInOrder) {
    // Symbola standing in for the bold weight: it has no Arabic, DejaVu Sans does.
    FontSet fonts({kSystem.regular, kSymbola, {"/nonexistent/font.ttf", kSystem.bold}});
    auto path = [&](char32_t c, bool bold) {
        const char32_t cluster[] = {c};
        return fonts.file(fonts.Pick(cluster, bold)).path();
    };
    EXPECT_EQ(path(U'A', true), kSymbola);
    EXPECT_EQ(path(0x0627, true), kSystem.regular);
    EXPECT_EQ(path(0x0627, false), kSystem.regular);
    // A missing fallback is skipped; the next one is asked.
    FontSet noEmoji({kSystem.regular, kSystem.regular, {"/nonexistent/font.ttf", kSymbola}});
    const char32_t rolling[] = {kRollingOnTheFloor};
    EXPECT_EQ(noEmoji.file(noEmoji.Pick(rolling, false)).path(), kSymbola);
}

TEST(FontSet, AnEmojiGoesToAColourFontAndItsTextFormStaysPlain) {
    FontSet fonts({kSystem.regular, kSystem.bold, {kSymbola, kEmoji}});
    auto path = [&](std::u32string cluster) {
        return fonts.file(fonts.Pick(cluster, false)).path();
    };
    // Symbola comes first in the list, but an emoji wants colour.
    EXPECT_EQ(path(U"\U0001F923"), kEmoji);
    EXPECT_EQ(path(U"\u2764\uFE0F"), kEmoji);        // the heart with the emoji selector
    EXPECT_EQ(path(U"\u2764"), kSystem.regular);     // the plain heart DejaVu has
    EXPECT_EQ(path(U"\U0001F923\uFE0E"), kSymbola);  // asked for as text
}

TEST(FontSet, AMissingOrBrokenDejaVuFileIsAnErrorNamingIt) {
    const std::string notAFont = testing::TempDir() + "not-a-font.ttf";
    std::ofstream(notAFont) << "plain words, no tables";
    const std::string empty = testing::TempDir() + "empty.ttf";
    std::ofstream(empty).close();
    for (const std::string& path : {std::string("/nonexistent/DejaVuSans.ttf"), notAFont, empty}) {
        FontSet fonts({path, path, {}});
        const char32_t a[] = {U'A'};
        try {
            fonts.Pick(a, false);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

}  // namespace
