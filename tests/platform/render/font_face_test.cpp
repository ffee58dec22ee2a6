#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/render/font_face.h"
#include "platform/render/font_set.h"

namespace {
using namespace engine;

const FontSet::Files kSystem = FontSet::SystemFiles();
constexpr char32_t kRollingOnTheFloor = 0x1F923;  // an emoji DejaVu lacks and Symbola has
constexpr char32_t kPrivatePlane = 0xF0000;       // no installed font draws this

bool Inked(const GlyphBitmap& bitmap) {
    return std::any_of(bitmap.alpha.begin(), bitmap.alpha.end(), [](auto a) { return a > 0; });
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
    EXPECT_EQ(face.Advance(U'W'), c.advanceW);
    EXPECT_EQ(face.Kerning(U'T', U'o'), c.kernTo);
    EXPECT_EQ(face.Kerning(U'A', U'V'), c.kernAV);
    EXPECT_EQ(face.Kerning(U'o', U'o'), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FaceMetrics,
                         testing::Values(MetricsCase{false, 40, 47, 38, 40, -7, -3},
                                         MetricsCase{true, 64, 75, 60, 71, -8, -4},
                                         MetricsCase{true, 128, 149, 119, 141, -17, -9}));

TEST(FontFace, GlyphCellsSitOnTheBaselineWithTheirBearings) {
    FontSet fonts(kSystem);
    FontFace face(fonts, false, 40);
    GlyphBitmap p = face.Render(U'p');
    EXPECT_GT(p.left, 0);        // 'p' starts right of the pen
    EXPECT_GT(p.top, 0);         // above the baseline
    EXPECT_GT(p.height, p.top);  // and its tail below it
    EXPECT_LE(p.top, face.Ascent());
    EXPECT_TRUE(Inked(p));
    EXPECT_EQ(face.Render(U' ').width, 0);  // a space has no ink
}

TEST(FontFace, DrawsWhatDejaVuLacksFromAFallbackAndNothingWhenNoFileHasIt) {
    FontSet withEmoji(kSystem);
    FontFace face(withEmoji, false, 40);
    EXPECT_GT(face.Advance(kRollingOnTheFloor), 20.0f);
    EXPECT_TRUE(Inked(face.Render(kRollingOnTheFloor)));
    EXPECT_TRUE(withEmoji.CanDraw(kRollingOnTheFloor));
    // Kerning never pairs glyphs of two files.
    EXPECT_EQ(face.Kerning(U'A', kRollingOnTheFloor), 0.0f);

    FontSet dejaVuOnly({kSystem.regular, kSystem.bold, {}});
    FontFace bare(dejaVuOnly, false, 40);
    EXPECT_FALSE(dejaVuOnly.CanDraw(kRollingOnTheFloor));
    for (char32_t missing : {kRollingOnTheFloor, kPrivatePlane}) {
        EXPECT_EQ(bare.Advance(missing), 0.0f);
        EXPECT_EQ(bare.Render(missing).width, 0);  // no box
    }
    EXPECT_FALSE(withEmoji.CanDraw(kPrivatePlane));
}

TEST(FontSet, LooksInTheWeightThenTheRegularFileThenTheFallbacksInOrder) {
    // Symbola standing in for the bold weight: it has no Arabic, DejaVu Sans does.
    const std::string symbola = kSystem.fallbacks.at(0);
    FontSet fonts({kSystem.regular, symbola, {"/nonexistent/font.ttf", kSystem.bold}});
    EXPECT_EQ(fonts.Find(U'A', true).file->path(), symbola);
    EXPECT_EQ(fonts.Find(0x0627, true).file->path(), kSystem.regular);
    EXPECT_EQ(fonts.Find(0x0627, false).file->path(), kSystem.regular);
    // A missing fallback is skipped; the next one is asked.
    FontSet noEmoji({kSystem.regular, kSystem.regular, {"/nonexistent/font.ttf", symbola}});
    EXPECT_EQ(noEmoji.Find(kRollingOnTheFloor, false).file->path(), symbola);
}

TEST(FontSet, AMissingOrBrokenDejaVuFileIsAnErrorNamingIt) {
    const std::string notAFont = testing::TempDir() + "not-a-font.ttf";
    std::ofstream(notAFont) << "plain words, no tables";
    const std::string empty = testing::TempDir() + "empty.ttf";
    std::ofstream(empty).close();
    for (const std::string& path : {std::string("/nonexistent/DejaVuSans.ttf"), notAFont, empty}) {
        FontSet fonts({path, path, {}});
        try {
            fonts.Find(U'A', false);
            ADD_FAILURE() << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

}  // namespace
