/*
 * Plays a short script through the real windowed app, then judges the screenshot that the script
 * left behind. The script's own checks on the card and its label reach the test only through the
 * exit code; the pixels are read afterwards from the saved file. So the script has to be on disk
 * before the run, and the picture is loaded only once the run has returned 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/window_runner.h"
#include "support/temp_folder.h"
#include "window/window_fixture.h"

namespace {
namespace fs = std::filesystem;
using window_testing::Picture;

// The limit is a straight-line distance over the three channels together: one channel off by
// 15/255 (0.059) passes, by 16/255 (0.063) fails.
void ExpectColourNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_LT(glm::distance(actual, expected), 0.06f)
        << what << ": " << actual.r << " " << actual.g << " " << actual.b;
}

// A real window run: leaving the app and coming back puts the app-open ad's card over the game,
// drawn above everything by the platform. The wait leaves the app-open ad time to load first.
TEST(AdOverlayWindow, DrawsTheCardOverTheGame) {
    const testing_support::TempFolder folder{"ad-window"};
    const fs::path shot = folder / "app-open.png";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the app opens the script.
    std::ofstream(folder / "app-open.script") << "wait 3\n"
                                                 "background\n"
                                                 "foreground\n"
                                                 "wait 0.5\n"
                                                 "expect-active AdCard\n"
                                                 "expect-text AdFormatLabel App-open ad\n"
                                                 "screenshot "
                                              << shot.string() << "\n";
    app::Options options;
    options.scene = "MainScene";
    options.scriptFile = folder / "app-open.script";
    options.dataDir = folder / "saves";
    testing::internal::CaptureStdout();
    const int code = app::RunWindowed(options);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    const Picture picture = Picture::Load(shot);
    ASSERT_EQ(picture.height, 1280);
    ExpectColourNear(picture.At(110, 430), glm::vec3(0xff, 0x7a, 0x1a) / 255.0f,
                     "the app-open ad's picture");
    // The limit is on the sum of three channels, so they average under 0.1.
    EXPECT_LT(picture.At(20, 100).r + picture.At(20, 100).g + picture.At(20, 100).b, 0.3f)
        << "the game is dimmed under the card";
}

}  // namespace
