#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window_runner.h"
#include "window/window_fixture.h"

namespace {
namespace fs = std::filesystem;
using window_testing::Picture;

// नमस्ते with a thumbs-up in a mid skin tone: a conjunct, a vowel sign above and a colour emoji.
const std::string kName =
    "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87"
    "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd";

struct Box {
    int x0, y0, x1, y1;
};

// Pixels of the thumb's skin: warm, well apart from the track's blues and greys and the ink.
int SkinPixels(const Picture& picture, Box box) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const glm::vec3 c = picture.At(x, y);
            count += c.r > c.g + 0.08f && c.g > c.b + 0.05f && c.r > 0.45f;
        }
    }
    return count;
}

// Pixels much darker or lighter than the box's first, where the letters are.
int Ink(const Picture& picture, Box box, bool light) {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const glm::vec3 c = picture.At(x, y);
            const float level = (c.r + c.g + c.b) / 3.0f;
            count += light ? level > 0.95f : level < 0.35f;
        }
    }
    return count;
}

// The name typed through the keyboard into the menu's field shows there and above the racer,
// the Devanagari shaped and the emoji in colour.
TEST(NameTagWindow, ShowsADevanagariNameWithAColourEmojiInTheFieldAndAboveTheRacer) {
    const fs::path folder = fs::temp_directory_path() / "swivel-name-tag-window-test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path before = folder / "before.png", after = folder / "name-tag.png";
    std::ofstream(folder / "name.script") << "wait 1.5\n"
                                             "screenshot "
                                          << before.string()
                                          << "\n"
                                             "tap NameField\n"
                                             "wait 0.3\n"
                                             "input text \""
                                          << kName
                                          << "\"\n"
                                             "input key Return\n"
                                             "frames 3\n"
                                             "expect-store playerName "
                                          << kName
                                          << "\n"
                                             "screenshot "
                                          << after.string() << "\n";
    app::Options options;
    options.scene = "MainScene";
    options.scriptFile = folder / "name.script";
    options.dataDir = folder / "saves";
    testing::internal::CaptureStdout();
    const int code = app::RunWindowed(options);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    const Picture empty = Picture::Load(before), named = Picture::Load(after);
    ASSERT_EQ(named.height, 1280);
    // The field's box stops short of its right end, where the first level's hint sends its gold
    // arrow up past the field once a round.
    const Box field{140, 510, 540, 585}, tag{200, 615, 520, 700};
    EXPECT_EQ(SkinPixels(empty, field), 0);
    EXPECT_EQ(SkinPixels(empty, tag), 0);
    EXPECT_GT(SkinPixels(named, field), 150) << "the emoji in the field";
    EXPECT_GT(SkinPixels(named, tag), 150) << "the emoji above the racer";
    EXPECT_GT(Ink(named, field, false), 150) << "dark letters in the field";
    EXPECT_GT(Ink(named, tag, true), 150) << "white letters above the racer";
    EXPECT_EQ(Ink(empty, field, false), 0) << "the hint is grey, not ink";
    fs::remove_all(folder);
}

}  // namespace
