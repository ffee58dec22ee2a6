#include <gtest/gtest.h>

#include <stb_image.h>

#include <filesystem>
#include <map>

#include "app/levels/level_sheet.h"
#include "content/formats/level_file.h"

namespace {

// Ten levels a row, a picture a level in its place: the sheet of the shipped set is as tall as
// its rows, and shows every kind of piece the set holds in that kind's colour.
TEST(LevelSheet, DrawsEveryLevelTenToARow) {
    const std::vector<content::LevelLayout> levels =
        content::LoadLevels(content::DefaultLevelFolder());
    const auto file = std::filesystem::temp_directory_path() / "swivel-level-sheet.png";
    levels::WriteLevelSheet(levels, file);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    std::map<unsigned, long> areas;
    for (long i = 0; i < static_cast<long>(width) * height; ++i)
        ++areas[pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]];
    stbi_image_free(pixels);
    std::filesystem::remove(file);

    // Each row of ten adds the same height.
    auto heightOf = [&](size_t count) {
        levels::WriteLevelSheet({levels.begin(), levels.begin() + static_cast<long>(count)}, file);
        int w = 0, h = 0, c = 0;
        unsigned char* picture = stbi_load(file.string().c_str(), &w, &h, &c, 3);
        stbi_image_free(picture);
        std::filesystem::remove(file);
        EXPECT_EQ(w, width);
        return h;
    };
    const int one = heightOf(10), two = heightOf(20);
    const int rows = (static_cast<int>(levels.size()) + 9) / 10;
    EXPECT_EQ(height, one + (rows - 1) * (two - one));

    constexpr unsigned kBlock = 255u << 16 | 183 << 8 | 77;
    constexpr unsigned kPit = 16 << 16 | 20 << 8 | 31;
    constexpr unsigned kFloor = 188u << 16 | 202 << 8 | 230;
    EXPECT_GT(areas[kFloor], areas[kBlock]);
    EXPECT_GT(areas[kBlock], 1000);
    EXPECT_GT(areas[kPit], 100) << "the shipped set has pits";
}

}  // namespace
