#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/graphemes.h"

namespace {
using namespace engine;

struct ClusterCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> starts;  // bytes, then the size
};

class Graphemes : public testing::TestWithParam<ClusterCase> {};

TEST_P(Graphemes, StartWhereAReaderSeesANewCharacter) {
    const ClusterCase& c = GetParam();
    EXPECT_EQ(utf8::GraphemeByteStarts(c.text), c.starts);
    EXPECT_EQ(utf8::GraphemeCount(c.text), c.starts.size() - 1);
    for (std::size_t n = 0; n < c.starts.size(); ++n)
        EXPECT_EQ(utf8::GraphemePrefix(c.text, n).size(), c.starts[n]) << n;
    EXPECT_EQ(utf8::GraphemePrefix(c.text, 99), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Graphemes,
    testing::Values(
        ClusterCase{"Empty", "", {0}}, ClusterCase{"Ascii", "ab", {0, 1, 2}},
        // e and a combining acute, then x.
        ClusterCase{"CombiningMark", "e\xcc\x81x", {0, 3, 4}},
        // A line break of two characters is one.
        ClusterCase{"CarriageReturnLineFeed", "a\r\nb", {0, 1, 3, 4}},
        // ❤️: the heart and the emoji selector.
        ClusterCase{"VariationSelector", "\xe2\x9d\xa4\xef\xb8\x8f!", {0, 6, 7}},
        ClusterCase{"SkinTone", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", {0, 8}},
        ClusterCase{"ZwjFamily",
                    "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
                    {0, 18}},
        // Two flags: regional letters pair up, never three into one.
        ClusterCase{"Flags",
                    "\xf0\x9f\x87\xab\xf0\x9f\x87\xb7\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa",
                    {0, 8, 16}},
        // हि: ha and its vowel sign i; then न्: na and the virama.
        ClusterCase{"Devanagari", "\xe0\xa4\xb9\xe0\xa4\xbf\xe0\xa4\xa8\xe0\xa5\x8d", {0, 6, 12}},
        // 한: a Hangul syllable written as its three jamo.
        ClusterCase{"HangulJamo", "\xe1\x84\x92\xe1\x85\xa1\xe1\x86\xab", {0, 9}}),
    [](const testing::TestParamInfo<ClusterCase>& info) { return info.param.name; });

}  // namespace
