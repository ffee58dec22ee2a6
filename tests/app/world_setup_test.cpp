/*
 * Checks where a new world keeps its settings: a headless demo has neither a settings file nor a
 * data folder until it is given one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/world_setup.h"
#include "support/temp_folder.h"

namespace {

TEST(WorldSetupTest, TheDemoKeepsItsProgressInMemoryUnlessGivenAFolder) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder temp{"setup"};
    const fs::path folder = temp / "data";
    app::Options demo;
    demo.headless = demo.demo = true;
    {
        auto world = app::CreateWorld(demo);
        EXPECT_FALSE(world->config().settingsFile);
        EXPECT_FALSE(world->config().dataFolder);
    }
    // Nothing but the folder changes between the two worlds, so it alone explains the settings
    // file.
    demo.dataDir = folder;
    {
        auto world = app::CreateWorld(demo);
        EXPECT_EQ(world->config().settingsFile, folder / "settings.sqlite");
    }
}

}  // namespace
