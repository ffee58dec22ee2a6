/*
 * Plays a saved game at level 3 with 250 gold through launches where the save file is locked or
 * the disk is full. The fixture writes that save through a store of its own, and Launch then
 * starts the world on the same file through the plan, choose and enter steps. The tests compare
 * what the labels show, what the running store holds and what the file holds, since these differ
 * while saving is held up. Captured stderr shows what the player was told.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/exit_saving.h"
#include "app/run_plan.h"
#include "platform/store/settings_store.h"
#include "platform/store/store_file_fixture.h"
#include "platform/ui/text.h"
#include "support/saved_game.h"
#include "support/test_disk.h"

// A returning player's game launched on a save it cannot have at once: another program locks it
// (readers too), or the disk is full. The run must never play a fresh save over the real one, and
// what it wins must be saved once the save can be reached.

namespace {
namespace fs = std::filesystem;
using testing_support::OtherConnection;
using testing_support::TestDisk;

class LateSave : public testing_support::SavedGame {
protected:
    // The inner scope closes this store before a test locks the file or launches on it. The
    // transaction is declared after the store, so it ends first, while the store is still open.
    LateSave() {
        testing::internal::CaptureStderr();
        {
            engine::SettingsStore store(file, nullptr);
            engine::SettingsStore::Transaction together(store);
            store.SetInt("level", 3);
            store.SetInt("gold", 250);
        }
        // GoogleTest allows one stderr capture at a time, so this one has to end before a test
        // body starts its own.
        testing::internal::GetCapturedStderr();
    }

    // As `swivel --scene MainScene --data-dir folder` starts.
    void Launch() {
        RestartWith(file);
        app::Options options;
        options.headless = true;
        options.scene = "MainScene";
        plan = app::PlanRun(options);
        // A failed ASSERT returns from Launch alone: EnterStart is skipped, but the calling test
        // runs on.
        ASSERT_EQ(app::ChooseStart(*world, plan), "");
        app::EnterStart(*world, plan);
    }
    bool InTheGame() const { return world->activeSceneName() == "MainScene"; }
    std::string Label(const std::string& name) const {
        return world->Find(name)->GetComponent<engine::Text>()->text();
    }
    static void LockOutReaders(OtherConnection& other) {
        // In SQLite's WAL mode BEGIN EXCLUSIVE alone still admits readers; exclusive locking mode
        // shuts them out too, and keeps the lock until the connection closes. Hence the tests free
        // the save by destroying the connection.
        other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM settings;");
    }

    app::RunPlan plan;
};

TEST_F(LateSave, ALockHeldTenSecondsKeepsTheCardUpAndTheWinAfterItIsSaved) {
    auto other = std::make_unique<OtherConnection>(file);
    LockOutReaders(*other);
    testing::internal::CaptureStderr();
    Launch();
    Seconds(10);
    EXPECT_TRUE(IsActive("SaveWaitCard"));
    EXPECT_EQ(Label("SaveWaitTitle"), "Waiting for your save...");
    EXPECT_TRUE(IsActive("PlayWithoutSavingButton"));
    EXPECT_FALSE(InTheGame());
    EXPECT_EQ(OnDisk("level"), "") << "still locked";

    other.reset();
    ASSERT_TRUE(RunUntil([&] { return InTheGame(); }, 1.1)) << "tried again within a second";
    EXPECT_FALSE(IsActive("SaveWaitCard"));
    Frames(2);
    EXPECT_EQ(Label("LevelLabel"), "Level 3");
    EXPECT_EQ(Label("GoldLabel"), "250");
    Win();
    const std::string said = testing::internal::GetCapturedStderr();
    // One win on the saved game: level 3 becomes 4, and 250 gold plus the reward of 100 makes 350.
    EXPECT_EQ(OnDisk("level"), "4");
    EXPECT_EQ(OnDisk("gold"), "350");
    EXPECT_TRUE(world->store().persisting());
    EXPECT_NE(said.find("the game waits for it"), std::string::npos) << said;
    EXPECT_NE(said.find("can be read now"), std::string::npos) << said;
}

TEST_F(LateSave, AFullDiskAtLaunchPlaysOnTheSaveAndTheWinIsSavedOnceThereIsRoom) {
    // A local of the test body, so it would be destroyed before the fixture's world.
    TestDisk disk(folder);
    disk.FillUp();
    testing::internal::CaptureStderr();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return InTheGame(); }, 0.1)) << "no card: the save could be read";
    Frames(2);
    EXPECT_EQ(Label("LevelLabel"), "Level 3");
    Win();
    // The running store already holds the win, while FindSaved still reports the old level 3.
    EXPECT_EQ(world->store().GetInt("level"), 4);
    EXPECT_EQ(world->store().GetInt("gold"), 350);
    EXPECT_EQ(world->store().FindSaved("level"), engine::SettingsStore::Value(3))
        << "the disk is still full";

    disk.SetCapacity(std::nullopt);
    Seconds(1.1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk("level"), "4");
    EXPECT_EQ(OnDisk("gold"), "350");
    EXPECT_EQ(OnDisk("rewardOwed"), "0");
    EXPECT_NE(said.find("saving waits"), std::string::npos) << said;
    EXPECT_NE(said.find("takes writes again"), std::string::npos) << said;
    world.reset();  // its connections go before the disk does
}

TEST_F(LateSave, PlayingWithoutSavingNeverWritesTheFreshRunOverTheSave) {
    auto other = std::make_unique<OtherConnection>(file);
    LockOutReaders(*other);
    testing::internal::CaptureStderr();
    Launch();
    Seconds(2);
    Tap("PlayWithoutSavingButton");
    ASSERT_TRUE(RunUntil([&] { return InTheGame(); }, 0.1));
    // With the lock gone before the win, only the player's choice keeps the run off the file.
    other.reset();
    Frames(2);
    EXPECT_EQ(Label("LevelLabel"), "Level 1") << "a fresh run, in memory";
    Win();
    Seconds(2);
    // The fresh run goes from level 1 to 2 in memory, while the file keeps level 3 and 250 gold.
    EXPECT_EQ(world->store().GetInt("level"), 2);
    EXPECT_EQ(OnDisk("level"), "3");
    EXPECT_EQ(OnDisk("gold"), "250");
    // Asked to exit with 0, it returns the unsaved code instead; the capture is read afterwards so
    // that it covers this call.
    EXPECT_EQ(app::SaveBeforeExit(*world, 0), app::kUnsavedExitCode);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("this run will not save"), std::string::npos) << said;
    EXPECT_NE(said.find("these changes were not saved:"), std::string::npos) << said;
    EXPECT_NE(said.find("\"level\""), std::string::npos) << said;
}

}  // namespace
