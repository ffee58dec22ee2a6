#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/command_line.h"
#include "app/headless_runner.h"
#include "content/scenes/render_demo_scene.h"
#include "support/game_process.h"
#include "support/temp_folder.h"

namespace {

struct FlagCase {
    std::vector<std::string> args;
    bool ok;
    std::string errorPart;
};

class RenderFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(RenderFlags, AreParsedOrRefusedWithAReason) {
    app::ParseResult result = app::ParseCommandLine(GetParam().args);
    EXPECT_EQ(result.options.has_value(), GetParam().ok) << result.error;
    if (!GetParam().ok) {
        EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RenderFlags,
    testing::Values(FlagCase{{"--fps", "30"}, true, ""}, FlagCase{{"--fps", "0"}, true, ""},
                    FlagCase{{"--fps", "-5"}, false, "--fps"}, FlagCase{{"--fps"}, false, "--fps"},
                    FlagCase{{"--screenshot", "a.png"}, true, ""},
                    FlagCase{{"--headless", "--render", "--screenshot", "a.png"}, true, ""},
                    FlagCase{{"--headless", "--screenshot", "a.png"}, false, "--render"},
                    FlagCase{{"--render"}, false, "--headless"}),
    [](const testing::TestParamInfo<FlagCase>& info) {
        std::string name;
        for (const std::string& arg : info.param.args) {
            for (char c : arg)
                name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name.empty() ? std::string("none") : name;
    });

TEST(RenderFlags, DefaultToSixtyFramesAndNoScreenshot) {
    app::Options options = *app::ParseCommandLine({}).options;
    EXPECT_EQ(options.fps, 60);
    EXPECT_FALSE(options.screenshot);
    EXPECT_FALSE(options.render);
    EXPECT_EQ(app::ParseCommandLine({"--fps", "144"}).options->fps, 144);
}

// Headless runs must work on machines with no display and no GL at all.
TEST(HeadlessRun, DrawsNothingAndStartsNoVideo) {
    app::Options options;
    options.headless = true;
    options.scene = content::kRenderDemoScene;
    options.seconds = 1.0;
    const testing_support::TempFolder temp{"headless"};
    options.dataDir = temp.path();
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::RunHeadless(options), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ran 60 frames"), std::string::npos) << out;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// The real binary drawing the main scene offscreen, as a screenshot run does. In the sanitizer
// build this is where the GL driver's own leaks (and the leak checker's trouble with its TLS)
// used to end every such run with exit code 1; the crash came one run in two, so three runs.
TEST(HeadlessRun, AnOffscreenRenderOfTheMainSceneEndsCleanly) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp{"render-run"};
    const fs::path& folder = temp.path();
    for (int run = 0; run < 3; ++run) {
        const fs::path shot = folder / ("shot" + std::to_string(run) + ".png");
        testing_support::GameProcess game(
            {"--headless", "--render", "--scene", "MainScene", "--seconds", "0.2", "--screenshot",
             shot.string(), "--data-dir", (folder / "data").string()},
            folder / "out");
        const int status = game.Wait();
        const std::string said = testing_support::ReadText(folder / "out");
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
        EXPECT_TRUE(fs::exists(shot));
    }
}

}  // namespace
