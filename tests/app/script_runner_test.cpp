/*
 * Plays script text on a live World and compares the string the runner hands back: empty when the
 * script ran to its end, otherwise a message that starts with the number of the line that stopped
 * it. The runs have no renderer. The tests use the UI demo scene, the main scene of the game
 * harness, and a World whose settings file a second SQLite connection can lock.
 */
#include <gtest/gtest.h>

#include "app/script_runner.h"
#include "content/scenes/scenes.h"
#include "platform/store/store_file_fixture.h"
#include "support/game_harness.h"
#include "support/world_fixture.h"

namespace {

// Plays scripts against the UI demo scene, as a headless run would.
class ScriptRunnerTest : public testing_support::WorldTest {
protected:
    ScriptRunnerTest() {
        content::RegisterScenes(*world);
        world->LoadScene("UiDemo");
    }

    std::string Play(const std::string& text) {
        auto parsed = app::ParseScript(text);
        EXPECT_TRUE(parsed.script) << parsed.error;
        // Each call makes a new runner on the same World, so a second script carries on from the
        // state the first one left.
        return app::ScriptRunner(*world, nullptr).Run(*parsed.script);
    }
};

TEST_F(ScriptRunnerTest, TapsDragsTypesAndExpects) {
    // The order matters: each tap, drag or typed text rewrites the one DemoStatus label, and the
    // expect-text after it reads the new words. An expect-inactive also holds for a name that no
    // element has.
    EXPECT_EQ(Play("frames 2\n"
                   "expect-text DemoStatus Tap something\n"
                   "tap DemoButton\n"
                   "expect-text DemoStatus Button tapped 1 time\n"
                   "tap DemoToggle\n"
                   "expect-text DemoStatus Toggle on\n"
                   "drag 240 620 600 620 0.3\n"
                   "expect-text DemoStatus Slider 1.00\n"
                   "type DemoInput Ana Lu\n"
                   "expect-text DemoStatus Hello, Ana Lu\n"
                   "expect-active DemoList\n"
                   "expect-inactive NoSuchThing\n"
                   "expect-scene UiDemo\n"),
              "");
}

TEST_F(ScriptRunnerTest, TheFirstUnmetLineStopsTheScriptAndIsNamed) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // All the cases share one World, so a case must not disturb those after it. The first relies
    // on DemoStatus still showing its opening text.
    for (const Case& c :
         {Case{"frames 1\nexpect-text DemoStatus Wrong",
               "line 2: expected DemoStatus to show \"Wrong\", but it shows \"Tap something\""},
          Case{"tap Missing", "line 1: tap Missing: no active UI element has that name"},
          Case{"tap \x1b[2J", "line 1: tap \\x1b[2J: no active UI element has that name"},
          Case{"expect-inactive DemoButton", "line 1: expected DemoButton to be inactive"},
          Case{"expect-store level 3",
               "line 1: expected the store to hold 3 under level, but it holds (nothing)"},
          Case{"frames 1\nexpect-scene MainScene",
               "line 2: expected the scene MainScene, but UiDemo is the active one"},
          Case{"type DemoButton x",
               "line 1: type DemoButton: no active input field has that name"}}) {
        EXPECT_EQ(Play(c.script), c.failure);
    }
}

TEST_F(ScriptRunnerTest, TimeAndForegroundActionsReachTheWorld) {
    std::vector<bool> pauses;
    world->AddApplicationPauseListener([&](bool paused) { pauses.push_back(paused); });
    EXPECT_EQ(Play("wait 0.5\ntimescale 0\nbackground\nforeground\nscreenshot none.png\n"), "");
    // The 30 frames are wait 0.5 at 60 frames a second; the other 2 are not part of the wait.
    EXPECT_EQ(world->time().frameCount, 30u + 2u);
    EXPECT_EQ(world->time().timeScale, 0.0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // The screenshot has to stay the script's last action, as its message is looked for in the
    // newest log event.
    EXPECT_EQ(world->trace().EventsNamed("log").back()["text"],
              "screenshot none.png skipped: no renderer in this run");
}

// The play button comes back once the bots are on the grid, later after a restart than at the
// first start, since the restart waits out its button's press: wait-for takes each as it comes,
// running frames up to the one the button is up on and no further.
class WaitForTest : public testing_support::GameHarness {
protected:
    std::string Play(const std::string& text) {
        auto parsed = app::ParseScript(text);
        EXPECT_TRUE(parsed.script) << parsed.error;
        return app::ScriptRunner(*world, nullptr).Run(*parsed.script);
    }
    // Reads the trace from the start and keeps the latest frame in which PlayButton was switched
    // on, so after a restart it gives the second appearance. A result of 0 means no such event was
    // found.
    std::uint64_t LastFramePlayButtonCameUp() const {
        std::uint64_t last = 0;
        for (const auto& line : world->trace().EventsNamed("active")) {
            if (line["name"] == "PlayButton" && line["on"] == true)
                last = line["f"].get<std::uint64_t>();
        }
        return last;
    }
};

TEST_F(WaitForTest, RunsFramesUntilTheElementIsUp) {
    StartMainScene({{"level", 3}});
    ASSERT_EQ(Play("wait-for PlayButton 5\n"), "");
    const std::uint64_t firstUp = LastFramePlayButtonCameUp();
    // Equal frame numbers show that wait-for ran no frame past the one that brought the button up.
    EXPECT_EQ(Frame(), firstUp);
    ASSERT_EQ(Play("tap PlayButton\n"
                   "drag 360 500 360 1270 0.3\n"
                   "wait 0.5\n"
                   "tap GameRestartButton\n"
                   "wait-for PlayButton 5\n"),
              "");
    const std::uint64_t backUp = LastFramePlayButtonCameUp();
    // Without this, a wait-for that was content with the button's first appearance would go
    // unnoticed.
    EXPECT_GT(backUp, firstUp);
    EXPECT_EQ(Frame(), backUp);
    EXPECT_EQ(Play("tap PlayButton\n"), "");
}

TEST_F(WaitForTest, FailsOnceItsTimeIsUp) {
    StartMainScene({{"level", 3}});
    const std::uint64_t start = Frame();
    EXPECT_EQ(Play("wait-for WinPanel 0.5\n"),
              "line 1: wait-for WinPanel: no UI element of that name came up in 30 frames");
    // Half a second is 30 frames: the whole allowance is used up, and not a frame more.
    EXPECT_EQ(Frame() - start, 30u);
}

// expect-store looks at what a restart would find: the file, not the game's memory.
using ExpectStoreOnDisk = testing_support::StoreFileTest;

TEST_F(ExpectStoreOnDisk, FailsWhileTheValueIsOnlyInMemory) {
    engine::WorldConfig config;
    config.settingsFile = file;
    testing::internal::CaptureStderr();
    engine::World world(config);
    auto expectGold = app::ParseScript("expect-store gold 5\n");
    ASSERT_TRUE(expectGold.script);
    {
        testing_support::OtherConnection other(file);
        // BEGIN IMMEDIATE takes SQLite's write lock and holds it until the COMMIT below, so the 5
        // set next stays in the game's memory and the file has no gold yet. The message must tell
        // both.
        other.Run("BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('other', 1);");
        world.store().SetInt("gold", 5);
        EXPECT_EQ(app::ScriptRunner(world, nullptr).Run(*expectGold.script),
                  "line 1: expected the store to hold 5 under gold, but it holds (nothing) (the "
                  "game has 5 but could not save it)");
        other.Run("COMMIT");
    }
    // Nothing sets gold again after the lock is gone, so this passes only if the value held back
    // earlier has been written by now.
    EXPECT_EQ(app::ScriptRunner(world, nullptr).Run(*expectGold.script), "");
    testing::internal::GetCapturedStderr();
}

}  // namespace
