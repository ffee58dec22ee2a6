#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/headless_runner.h"
#include "app/window_runner.h"
#include "content/scenes/render_demo_scene.h"
#include "support/repeated_signal.h"
#include "support/temp_folder.h"
#include "window/window_fixture.h"

namespace {
using window_testing::Picture;

struct RunCase {
    const char* name;
    bool headless;
};

class Runners : public testing::TestWithParam<RunCase> {};

// The game's own entry points, end to end: a short run that leaves a screenshot behind.
TEST_P(Runners, LeaveAScreenshotOfTheSceneWhenTheRunEnds) {
    const testing_support::TempFolder folder{"run"};
    const auto file = folder / "shot.png";
    app::Options options;
    options.headless = GetParam().headless;
    options.render = GetParam().headless;
    options.scene = content::kRenderDemoScene;
    options.seconds = 0.5;
    options.screenshot = file;
    options.dataDir = folder / "data";
    testing::internal::CaptureStdout();
    int code = options.headless ? app::RunHeadless(options) : app::RunWindowed(options);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("screenshot written"), std::string::npos);
    Picture shot = Picture::Load(file);
    EXPECT_EQ(shot.height, 1280);
    EXPECT_GT(shot.DistinctColours(), 200u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the surface closes with the run";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Runners, testing::Values(RunCase{"Windowed", false}, RunCase{"HeadlessOffscreen", true}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Runs that draw start SDL's video, which would take the stop signals for window events no
// headless run reads; each still ends at SIGTERM through its own teardown.
TEST_P(Runners, EndAtATerminateSignal) {
    app::Options options;
    options.headless = GetParam().headless;
    options.render = GetParam().headless;
    options.scene = content::kRenderDemoScene;
    options.seconds = 30;  // ends a run that misses the signal, with the wrong code
    options.fps = 0;
    const testing_support::TempFolder folder{"run"};
    options.dataDir = folder / "data";
    int code = 0;
    {
        testing_support::RepeatedSignal signal(SIGTERM);
        code = options.headless ? app::RunHeadless(options) : app::RunWindowed(options);
    }
    EXPECT_EQ(code, 143);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the surface closes with the run";
}

TEST(Runners, AnUnknownSceneEndsTheWindowedRunWithAMessage) {
    app::Options options;
    options.scene = "Nowhere";
    const testing_support::TempFolder folder{"run"};
    options.dataDir = folder / "data";
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunWindowed(options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no scene named Nowhere"),
              std::string::npos);
}

}  // namespace
