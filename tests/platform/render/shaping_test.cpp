// Names in many scripts laid out by the text layer with the system's fonts, checked against
// HarfBuzz shaping the same text with the same font on its own.
#include <gtest/gtest.h>

#include <hb.h>

#include <string>
#include <vector>

#include "platform/render/font_face.h"
#include "platform/render/font_set.h"
#include "platform/system/utf8.h"

namespace {
using namespace engine;

// Where a name's glyphs come from (part of the file's path).
constexpr const char* kDejaVu = "DejaVuSans.ttf";
constexpr const char* kLohit = "Lohit-Devanagari";
constexpr const char* kLoma = "tlwg/Loma";
constexpr const char* kDroid = "DroidSansFallback";
constexpr const char* kNotoEmoji = "NotoColorEmoji";

struct Piece {
    std::string text;  // shaped by HarfBuzz alone, as one run
    const char* font;
};

struct NameCase {
    const char* name;
    std::string text;
    // What shows from left to right: each piece's glyphs as HarfBuzz gives them.
    std::vector<Piece> shown;
    // Whether fewer glyphs show than the text has code points (conjuncts, ligatures, sequences).
    bool fewerGlyphs;
};

std::size_t CodePoints(const std::string& text) {
    return utf8::Decode(text).size();
}

std::vector<unsigned> HarfBuzzAlone(const FontFile& file, const std::string& text) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(file.shaper(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<unsigned> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back(infos[i].codepoint);
    hb_buffer_destroy(buffer);
    return glyphs;
}

class Names : public testing::TestWithParam<NameCase> {
protected:
    static FontSet& Fonts() {
        static FontSet fonts(FontSet::SystemFiles(), SystemFontFinder());
        return fonts;
    }
    // The file of `fonts` whose path holds `part`, read through the set.
    static const FontFile* FileLike(const TextBlock& block, const char* part) {
        for (const PlacedGlyph& g : block.glyphs) {
            const FontFile& file = Fonts().file(g.font);
            if (file.path().find(part) != std::string::npos)
                return &file;
        }
        return nullptr;
    }
};

TEST_P(Names, ShowTheGlyphsHarfBuzzGivesInReadingOrder) {
    const NameCase& c = GetParam();
    FontFace face(Fonts(), false, 40);
    const TextBlock block =
        LayoutText(c.text, face, face.LineHeight(), {0, 0, 5000, 100}, TextAlign::LowerLeft, false);
    std::vector<unsigned> expected;
    std::vector<std::string> expectedFonts;
    for (const Piece& piece : c.shown) {
        const FontFile* file = FileLike(block, piece.font);
        ASSERT_NE(file, nullptr) << "no glyph of " << c.name << " comes from " << piece.font;
        for (unsigned glyph : HarfBuzzAlone(*file, piece.text)) {
            expected.push_back(glyph);
            expectedFonts.push_back(file->path());
        }
    }
    std::vector<unsigned> glyphs;
    std::vector<std::string> fonts;
    for (const PlacedGlyph& g : block.glyphs) {
        glyphs.push_back(g.glyph);
        fonts.push_back(Fonts().file(g.font).path());
    }
    EXPECT_EQ(glyphs, expected);
    EXPECT_EQ(fonts, expectedFonts);
    EXPECT_EQ(block.glyphs.size() < CodePoints(c.text), c.fewerGlyphs) << block.glyphs.size();
    for (size_t i = 1; i < block.glyphs.size(); ++i)
        EXPECT_GE(block.glyphs[i].origin.x, block.glyphs[i - 1].origin.x - 30.0f) << i;
}

// Devanagari: where a conjunct forms, the virama (U+094D) never shows as a glyph of its own.
TEST(DevanagariNames, FormConjunctsWithoutAVisibleVirama) {
    static FontSet fonts(FontSet::SystemFiles(), SystemFontFinder());
    FontFace face(fonts, false, 40);
    for (const char* name :
         {"\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\xa8\xe0\xa5\x8d\xe0\xa4\xa6\xe0\xa5\x80",
          "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xa4\xe0\xa5\x8d\xe0\xa4"
          "\xb0\xe0\xa4\xbf\xe0\xa4\xaf",
          "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5"
          "\x87"}) {
        const TextBlock block = LayoutText(name, face, face.LineHeight(), {0, 0, 5000, 100},
                                           TextAlign::LowerLeft, false);
        ASSERT_FALSE(block.glyphs.empty()) << name;
        const FontFile& file = fonts.file(block.glyphs[0].font);
        EXPECT_NE(file.path().find(kLohit), std::string::npos) << file.path();
        const unsigned virama = file.GlyphIndex(0x094D);
        ASSERT_NE(virama, 0u);
        for (const PlacedGlyph& g : block.glyphs)
            EXPECT_NE(g.glyph, virama) << name;
        EXPECT_LT(block.glyphs.size(), CodePoints(name)) << name;
    }
}

const std::string kSalam = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";   // سلام
const std::string kShalom = "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d";  // שלום
const std::string kHindi =
    "\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\xa8\xe0\xa5\x8d\xe0\xa4\xa6"
    "\xe0\xa5\x80";  // हिन्दी
const std::string kKshatriya =
    "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7\xe0\xa4\xa4\xe0\xa5\x8d"
    "\xe0\xa4\xb0\xe0\xa4\xbf\xe0\xa4\xaf";  // क्षत्रिय
const std::string kSawasdee =
    "\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\xaa\xe0\xb8\x94"
    "\xe0\xb8\xb5";                                                  // สวัสดี
const std::string kKanji = "\xe6\xbc\xa2\xe5\xad\x97";               // 漢字
const std::string kSakura = "\xe3\x81\x95\xe3\x81\x8f\xe3\x82\x89";  // さくら
const std::string kThumbTone = "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd";   // 👍🏽
const std::string kFamily =
    "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f"
    "\x91\xa7";                                                  // 👨‍👩‍👧
const std::string kFrance = "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7";  // 🇫🇷
const std::string kHeart = "\xe2\x9d\xa4\xef\xb8\x8f";           // ❤️

INSTANTIATE_TEST_SUITE_P(
    Scripts, Names,
    testing::Values(
        NameCase{"LatinAccents",
                 "Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m",
                 {{"Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m", kDejaVu}},
                 false},
        // An accent typed as a mark of its own is drawn as the accented letter.
        NameCase{"LatinMarkComposed", "Zoe\xcc\x88", {{"Zoe\xcc\x88", kDejaVu}}, true},
        // Seen, lam, alef, meem: joined, lam and alef one glyph, shown from the right.
        NameCase{"Arabic", kSalam, {{kSalam, kDejaVu}}, true},
        NameCase{"Hebrew", kShalom, {{kShalom, kDejaVu}}, false},
        // A left-to-right paragraph: the Arabic word and the number after it read from the
        // right as one run, the number still left to right inside it.
        NameCase{"MixedBidi",
                 "Ana " + kSalam + " 12",
                 {{"Ana ", kDejaVu}, {"12", kDejaVu}, {" ", kDejaVu}, {kSalam, kDejaVu}},
                 true},
        NameCase{"Brackets", "(" + kShalom + ")", {{"(" + kShalom + ")", kDejaVu}}, false},
        NameCase{"DevanagariConjuncts", kHindi, {{kHindi, kLohit}}, true},
        NameCase{"DevanagariKsha", kKshatriya, {{kKshatriya, kLohit}}, true},
        NameCase{"Thai", kSawasdee, {{kSawasdee, kLoma}}, false},
        NameCase{"Kanji", kKanji, {{kKanji, kDroid}}, false},
        NameCase{"Kana", kSakura, {{kSakura, kDroid}}, false},
        NameCase{"EmojiSkinTone", kThumbTone, {{kThumbTone, kNotoEmoji}}, true},
        NameCase{"EmojiFamily", kFamily, {{kFamily, kNotoEmoji}}, true},
        NameCase{"Flag", kFrance, {{kFrance, kNotoEmoji}}, true},
        NameCase{"HeartWithSelector", kHeart, {{kHeart, kNotoEmoji}}, true},
        NameCase{"LatinThenEmoji",
                 "Ana" + kThumbTone + kFrance,
                 {{"Ana", kDejaVu}, {kThumbTone + kFrance, kNotoEmoji}},
                 true}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

}  // namespace
