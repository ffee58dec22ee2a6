#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/run_plan.h"
#include "app/start_scene.h"
#include "content/scenes/scenes.h"
#include "platform/runtime/world.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// One folder for the whole run, as the tests may run at once, and one file a test in it.
const testing_support::TempFolder& Scripts() {
    static const testing_support::TempFolder folder{"run-plan"};
    return folder;
}
fs::path ScriptFile(const std::string& text) {
    fs::path file =
        Scripts() /
        (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".script");
    std::ofstream(file) << text;
    return file;
}

// A replay starts as its recording did: the script's seed, scene and store, in memory.
TEST(RunPlanTest, AScriptsStartGoesIntoTheRun) {
    app::Options options;
    options.scriptFile = ScriptFile(
        "seed 7\nscene MainScene\nfresh-store\nset level 4\nset-str name \"Ana\"\nframes 3\n");
    options.setInts = {{"level", 6}};
    app::RunPlan plan = app::PlanRun(options);
    ASSERT_EQ(plan.error, "");
    ASSERT_TRUE(plan.script);
    EXPECT_EQ(plan.options.seed, 7u);
    EXPECT_EQ(plan.options.scene, "MainScene");
    EXPECT_TRUE(plan.options.freshStore);
    // The command line's own values go in last, so they win.
    EXPECT_EQ(plan.options.setInts,
              (std::vector<std::pair<std::string, int>>{{"level", 4}, {"level", 6}}));
    EXPECT_EQ(plan.options.setStrings,
              (std::vector<std::pair<std::string, std::string>>{{"name", "Ana"}}));
}

TEST(RunPlanTest, AScriptAndTheCommandLineMustAgreeOnTheSeedAndScene) {
    struct Case {
        std::optional<std::uint64_t> seed;
        std::optional<std::string> scene;
        bool agrees;
    };
    for (const Case& c :
         {Case{7, std::nullopt, true}, Case{8, std::nullopt, false},
          Case{std::nullopt, "MainScene", true}, Case{std::nullopt, "UiDemo", false}}) {
        app::Options options;
        options.scriptFile = ScriptFile("seed 7\nscene MainScene\n");
        options.seed = c.seed;
        options.scene = c.scene;
        app::RunPlan plan = app::PlanRun(options);
        EXPECT_EQ(plan.error.empty(), c.agrees) << plan.error;
    }
}

// A recording must name the seed it ran with, so one is drawn when none is given.
TEST(RunPlanTest, ARecordedRunGetsASeedOfItsOwn) {
    app::Options options;
    options.recordFile = "run.script";
    EXPECT_TRUE(app::PlanRun(options).options.seed);
    EXPECT_FALSE(app::PlanRun(app::Options{}).options.seed);
}

// Once the world is there, the run's scene is chosen and a demo gets the script for it; a script
// file of its own is never replaced, and an unknown scene is an error.
TEST(RunPlanTest, TheStartIsChosenOnceTheWorldIsThere) {
    struct Case {
        std::optional<std::string> scene;
        bool demo;
        bool scriptFile;
        std::string chosen;  // empty: an error
        size_t actions;      // of the script the run plays, 0 for none
    };
    const size_t fileActions = 1;
    engine::WorldConfig config;
    config.traceInMemory = true;
    engine::World world(config);
    content::RegisterScenes(world);
    const size_t fromLaunch = app::DemoScript(world, "ConsentScene").actions.size();
    const size_t fromMenu = app::DemoScript(world, "MainScene").actions.size();
    EXPECT_NE(fromLaunch, fromMenu) << "the demo answers the terms from launch";
    for (const Case& c : {Case{std::nullopt, false, false, "ConsentScene", 0},
                          Case{std::nullopt, true, false, "ConsentScene", fromLaunch},
                          Case{"MainScene", true, false, "MainScene", fromMenu},
                          Case{"MainScene", true, true, "MainScene", fileActions},
                          Case{"Nowhere", true, false, "", 0}}) {
        app::Options options;
        options.scene = c.scene;
        options.demo = c.demo;
        if (c.scriptFile)
            options.scriptFile = ScriptFile("frames 3\n");
        app::RunPlan plan = app::PlanRun(options);
        ASSERT_EQ(plan.error, "");
        EXPECT_TRUE(plan.options.developmentRun == c.demo) << "a demo is a development run";
        const std::string error = app::ChooseStart(world, plan);
        EXPECT_EQ(error.empty(), !c.chosen.empty()) << error;
        EXPECT_EQ(plan.scene, c.chosen);
        EXPECT_EQ(plan.script ? plan.script->actions.size() : 0u, c.actions)
            << c.scene.value_or("(launch)");
    }
}

}  // namespace
