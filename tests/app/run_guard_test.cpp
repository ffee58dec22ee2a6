/*
 * Checks how app::GuardRun ends a run whose body throws and one whose body returns. The body fills
 * the fixture's empty world pointer, which the guard is also given, so the guard can drop the
 * World before control comes back to the test. After the throw, a store of the test's own opens
 * the settings file, so the value is looked for on disk and not in the game's memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/run_guard.h"
#include "platform/store/settings_store.h"
#include "support/world_fixture.h"

namespace {
namespace fs = std::filesystem;

// A component that fails in the middle of a frame, as a broken game class would.
struct ThrowsInUpdate : engine::Component {
    void Update() override { throw std::runtime_error("the racer has no chair"); }
};

class RunGuardTest : public testing::Test {
protected:
    // The second test never makes the folder; remove_all treats a missing path as nothing to
    // remove.
    void TearDown() override { fs::remove_all(folder); }

    engine::WorldConfig SavedConfig() const {
        fs::create_directories(folder);
        engine::WorldConfig config;
        config.dataFolder = folder;
        config.settingsFile = folder / "settings.sqlite";
        return config;
    }
    int StoredLevel() const {
        engine::SettingsStore store(folder / "settings.sqlite", nullptr);
        // The fallback of -1 keeps a value that was never saved apart from the 7 the test expects.
        return store.GetInt("level", -1);
    }

    fs::path folder =
        fs::temp_directory_path() / ("swivel-run-guard-" + std::to_string(::getpid()));
    std::unique_ptr<engine::World> world;
};

TEST_F(RunGuardTest, AFrameThatThrowsEndsTheRunWithOneLineAfterTheStoresAreFlushed) {
    testing::internal::CaptureStderr();
    const int code = app::GuardRun(world, [&] {
        world = std::make_unique<engine::World>(SavedConfig());
        world->store().SetInt("level", 7);
        engine::CreateGameObject("Racer").AddComponent<ThrowsInUpdate>();
        for (int i = 0; i < 3; ++i)
            world->Frame(testing_support::kFrameSeconds);
        // Reached only if no frame threw, and then the check for code 1 fails.
        return 0;
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(said, "swivel: the racer has no chair\n");
    EXPECT_EQ(world, nullptr) << "the World went before the run ended";
    EXPECT_EQ(StoredLevel(), 7) << "what the run saved before the fault is on disk";
}

TEST_F(RunGuardTest, ARunThatEndsOnItsOwnKeepsItsCodeAndItsWorld) {
    testing::internal::CaptureStderr();
    const int code = app::GuardRun(world, [&] {
        world = std::make_unique<engine::World>();
        world->Frame(testing_support::kFrameSeconds);
        return 3;
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(code, 3);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->time().frameCount, 1u);
}

}  // namespace
