#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <map>
#include <vector>

#include "app/tools/win_rate_chart.h"
#include "support/temp_folder.h"

namespace {

// With 20 runs per level, the wins set the rate directly: 20 is 100%, 10 is 50% and 5 is 25%.
tools::LevelSummary Level(const char* style, int level, int wins) {
    tools::LevelSummary s;
    s.style = style;
    s.level = level;
    s.runs = 20;
    s.playerWins = wins;
    return s;
}

std::map<unsigned, long> ColourAreas(const std::vector<tools::LevelSummary>& summaries) {
    const testing_support::TempFolder folder{"win-rates"};
    const auto file = folder / "areas.png";
    tools::WriteWinRateChart(summaries, file);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    std::map<unsigned, long> areas;
    if (!pixels)
        return areas;
    for (long i = 0; i < static_cast<long>(width) * height; ++i)
        ++areas[pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]];
    stbi_image_free(pixels);
    return areas;
}

// A style that never won a level shows it: a 0% bar is a stub on the axis with its figure
// above, not the blank that a level with no races leaves.
TEST(WinRateChartTest, AZeroBarShowsUnlikeMissingData) {
    constexpr unsigned kCareful = 46 << 16 | 160 << 8 | 67;
    constexpr unsigned kInk = 40 << 16 | 40 << 8 | 48;
    auto missing = ColourAreas({Level("casual", 1, 5), Level("careful", 2, 20)});
    auto zero =
        ColourAreas({Level("casual", 1, 5), Level("careful", 1, 0), Level("careful", 2, 20)});
    EXPECT_GT(zero[kCareful], missing[kCareful]) << "the stub in the style's colour";
    EXPECT_GT(zero[kInk], missing[kInk]) << "its figure";
}

// Bars stand as tall as their win rates: with one style's rates summing to twice the other's,
// its colour covers about twice the area (the legend's swatches are the same for both).
TEST(WinRateChartTest, DrawsEachStylesBarsAsTallAsItsWinRates) {
    const testing_support::TempFolder folder{"win-rates"};
    const auto file = folder / "chart.png";
    tools::WriteWinRateChart(
        {Level("careful", 1, 20), Level("careful", 2, 10), Level("careful", 3, 0),
         Level("casual", 1, 5), Level("casual", 2, 5), Level("casual", 3, 5)},
        file);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    std::map<unsigned, long> areas;
    for (long i = 0; i < static_cast<long>(width) * height; ++i)
        ++areas[pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]];
    stbi_image_free(pixels);
    const long careful = areas[46 << 16 | 160 << 8 | 67];
    const long casual = areas[33 << 16 | 118 << 8 | 220];
    ASSERT_GT(casual, 0);
    EXPECT_NEAR(static_cast<double>(careful) / casual, 2.0, 0.15);
    EXPECT_GT(width, height);
}

TEST(WinRateChartTest, SaysWhichFileItCannotWrite) {
    try {
        tools::WriteWinRateChart({Level("careful", 1, 3)}, "/no/such/folder/chart.png");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/folder/chart.png"), std::string::npos);
    }
}

}  // namespace

namespace {

// Past thirty levels each style is a line through a dot a level: a style winning twice as often
// stands twice as high, so its dots sit lower on the picture for the lower rates.
TEST(WinRateChartTest, DrawsAHundredLevelsAsALineAStyle) {
    constexpr unsigned kCareful = 46 << 16 | 160 << 8 | 67;
    constexpr unsigned kCasual = 33 << 16 | 118 << 8 | 220;
    std::vector<tools::LevelSummary> levels;
    for (int level = 1; level <= 100; ++level) {
        levels.push_back(Level("careful", level, 18));
        levels.push_back(Level("casual", level, 20 - level / 10));
    }
    const auto areas = ColourAreas(levels);
    ASSERT_GT(areas.count(kCareful), 0u);
    ASSERT_GT(areas.count(kCasual), 0u);
    // Lines, not a hundred bars a style: each colour covers a sliver of the picture.
    EXPECT_LT(areas.at(kCareful), 1200 * 560 / 40);
    EXPECT_LT(areas.at(kCasual), 1200 * 560 / 40);
}

}  // namespace
