#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/window_runner.h"
#include "platform/system/trace.h"
#include "support/game_trace.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// The trace from the first frame on: before it, the window's sound device may have logged how
// it opened, which a headless run has nothing to say about.
std::vector<engine::Json> ReadTrace(const fs::path& file) {
    std::vector<engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        engine::Json e = engine::Json::parse(line);
        if (e["f"] != 0 || e["ev"] != "log")
            lines.push_back(testing_support::GameSide(e));
    }
    return lines;
}

// A window runs at whatever pace its frames come (uncapped here, so no two are alike); the
// recording keeps each frame's length, and its headless replay follows the window's race line for
// line.
TEST(RecordWindow, AWindowedRaceReplaysHeadlessFrameForFrame) {
    const testing_support::TempFolder folder{"record-window"};
    app::Options played;
    played.scene = "MainScene";
    played.setInts = {{"level", 2}};
    played.autopilot = "casual";
    played.fps = 0;
    played.seconds = 14;
    played.dataDir = folder / "save";
    played.recordFile = folder / "window.script";
    played.traceFile = folder / "window.jsonl";
    testing::internal::CaptureStdout();
    ASSERT_EQ(app::RunWindowed(played), 0);
    app::Options replayed;
    replayed.headless = true;
    replayed.scriptFile = played.recordFile;
    replayed.traceFile = folder / "replay.jsonl";
    ASSERT_EQ(app::RunHeadless(replayed), 0);
    testing::internal::GetCapturedStdout();

    std::ifstream script(*played.recordFile);
    std::string text((std::istreambuf_iterator<char>(script)), {});
    EXPECT_NE(text.find("ads-closed-by-viewer"), std::string::npos);
    EXPECT_NE(text.find("frames 1 0."), std::string::npos) << "the window's own frame lengths";
    const auto window = ReadTrace(folder / "window.jsonl");
    const auto replay = ReadTrace(folder / "replay.jsonl");
    size_t launches = 0;
    for (const auto& e : window)
        launches += e["ev"] == "launch";
    EXPECT_GT(launches, 3u);
    ASSERT_EQ(window.size(), replay.size());
    for (size_t i = 0; i < window.size(); ++i)
        ASSERT_EQ(window[i], replay[i]) << "trace line " << i + 1;
}

}  // namespace
