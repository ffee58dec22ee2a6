#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/frames/frame_step.h"
#include "app/frames/headless_step.h"
#include "app/frames/input_recorder.h"
#include "app/headless_runner.h"
#include "app/script_runner.h"
#include "content/scenes/scenes.h"
#include "content/scenes/ui_demo_scene.h"
#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"
#include "platform/system/screen.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/game_trace.h"

namespace {
namespace fs = std::filesystem;

size_t Count(const std::vector<engine::Json>& trace, const char* event, const char* racer = "") {
    size_t n = 0;
    for (const auto& e : trace)
        n += e["ev"] == event && (!*racer || e.value("racer", "").rfind(racer, 0) == 0);
    return n;
}

std::string StatusOf(engine::World& world) {
    return world.Find("DemoStatus")->GetComponent<engine::Text>()->text();
}

class RecordReplay : public testing::Test {
protected:
    fs::path Temp(const std::string& name) const { return folder / name; }

    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("swivel-record-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A headless run of the game's own entry point, its output kept out of the test's.
    int Run(const app::Options& options) {
        testing::internal::CaptureStdout();
        int code = app::RunHeadless(options);
        lastOutput = testing::internal::GetCapturedStdout();
        return code;
    }

    // Plays a recording headless on its own, as `swivel --headless --script` does.
    int Replay(const fs::path& recording, const fs::path& trace) {
        app::Options replayed;
        replayed.headless = true;
        replayed.scriptFile = recording;
        replayed.traceFile = trace;
        return Run(replayed);
    }

    fs::path folder;
    std::string lastOutput;
};

// The autopilot plays a whole level against two bots while the run is recorded; the recording,
// replayed headless on its own, gives the same trace line for line: every launch, contact and
// the ending, on the same frames.
TEST_F(RecordReplay, AReplayedLevelWithBotsRunsFrameForFrameAsRecorded) {
    app::Options played;
    played.headless = true;
    played.scene = "MainScene";
    played.setInts = {{"level", 5}};
    played.seed = 11;
    played.autopilot = "careful";
    played.dataDir = Temp("save");
    played.recordFile = Temp("level5.script");
    played.traceFile = Temp("played.jsonl");
    ASSERT_EQ(Run(played), 0) << lastOutput;

    ASSERT_EQ(Replay(Temp("level5.script"), Temp("replayed.jsonl")), 0) << lastOutput;

    const std::vector<engine::Json> first = testing_support::ReadGameTrace(Temp("played.jsonl"));
    const std::vector<engine::Json> second = testing_support::ReadGameTrace(Temp("replayed.jsonl"));
    // A real race: both bots and the player launched, bumped and the level ended.
    EXPECT_GT(Count(first, "launch", "player"), 2u);
    EXPECT_GT(Count(first, "launch", "bot"), 4u);
    EXPECT_GT(Count(first, "contact"), 3u);
    EXPECT_EQ(Count(first, "end"), 1u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "trace line " << i + 1;
}

// Runs from launch, as a player starts the game: on a fresh install the autopilot agrees to the
// terms and wins the first level; next time, a returning player, it waits out the loading bar and
// races the second level with bots. That second run, recorded, replays from its saved store to
// the same trace from the first frame on (before it, the replay writes the store it starts from).
TEST_F(RecordReplay, RunsFromLaunchAnswerTheTermsAndReplayAsRecorded) {
    auto fromFirstFrame = [](const std::vector<engine::Json>& trace) {
        std::vector<engine::Json> lines;
        for (const auto& e : trace) {
            if (e["f"] != 0)
                lines.push_back(e);
        }
        return lines;
    };
    app::Options first;
    first.headless = true;
    first.autopilot = "casual";
    first.seed = 4;
    first.dataDir = Temp("save");
    first.traceFile = Temp("first.jsonl");
    ASSERT_EQ(Run(first), 0) << lastOutput;
    const auto firstTrace = testing_support::ReadGameTrace(Temp("first.jsonl"));
    EXPECT_EQ(Count(firstTrace, "end"), 1u);
    EXPECT_NE(lastOutput.find("the player won"), std::string::npos) << lastOutput;

    app::Options returning = first;
    returning.autopilot = "careful";
    returning.recordFile = Temp("returning.script");
    returning.traceFile = Temp("returning.jsonl");
    ASSERT_EQ(Run(returning), 0) << lastOutput;
    ASSERT_EQ(Replay(Temp("returning.script"), Temp("replayed.jsonl")), 0) << lastOutput;

    const auto played = fromFirstFrame(testing_support::ReadGameTrace(Temp("returning.jsonl")));
    const auto replay = fromFirstFrame(testing_support::ReadGameTrace(Temp("replayed.jsonl")));
    EXPECT_GT(Count(played, "launch", "bot"), 2u);
    EXPECT_EQ(Count(played, "end"), 1u);
    ASSERT_EQ(played.size(), replay.size());
    for (size_t i = 0; i < played.size(); ++i)
        ASSERT_EQ(played[i], replay[i]) << "trace line " << i + 1;
}

// A window's frames come at whatever length they take, its screen may be any size, and typing,
// app switches and time-scale changes come between frames: the recording keeps all of it, so the
// replay's clocks and trace match to the last bit.
TEST_F(RecordReplay, FrameLengthsTypingAndTheScreenReplayExactly) {
    const fs::path recording = Temp("demo.script");
    std::vector<engine::Json> original;
    engine::TimeState originalTime;
    std::string originalStatus;
    {
        engine::WorldConfig config;
        config.traceInMemory = true;
        config.seed = 3;
        engine::World world(config);
        app::PaceSdksByFrames(world);
        content::RegisterScenes(world);
        engine::Screen::SetSize(540, 960);
        world.GetSubsystem<app::InputRecorder>().Begin(recording, {3, content::kUiDemoScene});
        world.LoadScene(content::kUiDemoScene);
        auto& pointer = world.GetSubsystem<engine::PointerInput>();
        auto& keyboard = world.GetSubsystem<engine::TextInput>();
        double dt = 0.011;
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                world.Frame(dt);
                dt = dt > 0.03 ? 0.0093 : dt * 1.37;
            }
        };
        frames(3);
        for (const char* name : {"DemoButton", "DemoInput"}) {
            glm::vec2 at = engine::UI::ScreenRectOf(name)->center() + glm::vec2(0.37f, -0.21f);
            pointer.Press(at);
            frames(1);
            pointer.Release(at);
            frames(2);
        }
        keyboard.Type("Ana#");
        keyboard.PressKey(engine::TextInput::Key::Backspace);
        keyboard.PressKey(engine::TextInput::Key::Return);
        frames(2);
        world.time().timeScale = 0.5;
        world.SetApplicationPaused(true);
        frames(2);
        world.SetApplicationPaused(false);
        engine::Screen::SetSize(720, 1280);
        frames(4);
        world.GetSubsystem<app::InputRecorder>().Finish();
        original = testing_support::GameSide(world.trace().events());
        originalStatus = StatusOf(world);
        originalTime = world.time();
    }

    auto parsed = app::LoadScript(recording);
    ASSERT_TRUE(parsed.script) << parsed.error;
    engine::WorldConfig config;
    config.traceInMemory = true;
    config.seed = parsed.script->start.seed;
    engine::World world(config);
    app::PaceSdksByFrames(world);
    content::RegisterScenes(world);
    world.LoadScene(*parsed.script->start.scene);
    EXPECT_EQ(app::ScriptRunner(world, nullptr).Run(*parsed.script), "");

    EXPECT_EQ(world.time().frameCount, originalTime.frameCount);
    EXPECT_EQ(world.time().time, originalTime.time);
    EXPECT_EQ(world.time().unscaledTime, originalTime.unscaledTime);
    const auto replayed = testing_support::GameSide(world.trace().events());
    // The typing reached the field: the demo greets the name with the '#' taken back.
    EXPECT_EQ(originalStatus, "Hello, Ana");
    EXPECT_EQ(StatusOf(world), originalStatus);

    ASSERT_EQ(original.size(), replayed.size());
    for (size_t i = 0; i < original.size(); ++i)
        ASSERT_EQ(original[i], replayed[i]) << "trace line " << i + 1;
}

}  // namespace
