#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/run_plan.h"

namespace {
namespace fs = std::filesystem;

fs::path ScriptFile(const std::string& text) {
    fs::path file = fs::temp_directory_path() / "swivel-run-plan.script";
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

}  // namespace
