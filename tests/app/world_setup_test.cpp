/*
 * Creates worlds from demo options and checks where their configuration would keep progress, with
 * and without a data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/world_setup.h"

namespace {

TEST(WorldSetupTest, TheDemoKeepsItsProgressInMemoryUnlessGivenAFolder) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("swivel-setup-" + std::to_string(::getpid()));
    app::Options demo;
    demo.headless = demo.demo = true;
    {
        // The block destroys this world before the next one is created from the changed options.
        auto world = app::CreateWorld(demo);
        EXPECT_FALSE(world->config().settingsFile);
        EXPECT_FALSE(world->config().dataFolder);
    }
    demo.dataDir = folder;
    {
        auto world = app::CreateWorld(demo);
        EXPECT_EQ(world->config().settingsFile, folder / "settings.sqlite");
    }
    fs::remove_all(folder);
}

}  // namespace
