#include <gtest/gtest.h>

#include <algorithm>

#include "app/tools/race_workers.h"
#include "app/tools/sim_report.h"
#include "content/formats/track_outline.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"

namespace {

// The races over every level and style: the sanitizers make a race some seven times slower, so
// that tree plays a fifth of them, and CI's simulation in the development tree plays more.
constexpr int kRaces = SWIVEL_SANITIZED ? 1500 : 7500;
constexpr int kWorkers = 2;

// The simulation over every level, in every style: no racer, the player or a bot, ever leaves
// the track over a wall, so on a level without a pit nobody falls at all.
TEST(WallsHold, NoRacerLeavesTheTrackButIntoAPit) {
    engine::KeepContentAcrossWorlds(true);
    const auto layouts = content::LoadLevels(content::DefaultLevelFolder());
    {
        // As the simulator does: the workers share what is loaded and drawn here.
        engine::World loader;
        content::RegisterScenes(loader);
        content::LoadRunContent();
        loader.LoadSceneNow("MainScene");
    }
    const std::vector<tools::PlayStyle> styles = {
        *tools::StyleNamed("careful"), *tools::StyleNamed("casual"), *tools::StyleNamed("slow")};
    const int levels = static_cast<int>(layouts.size());
    const int runsPerStyle = std::max(3, kRaces / (levels * static_cast<int>(styles.size())));
    std::vector<tools::RaceJob> jobs;
    for (int style = 0; style < static_cast<int>(styles.size()); ++style) {
        for (int level = 1; level <= levels; ++level) {
            for (int run = 0; run < runsPerStyle; ++run)
                jobs.push_back({style, level, run, tools::RaceSeed(1, level, run)});
        }
    }
    const auto records = tools::PlayRaces(jobs, styles, kWorkers, [](size_t) {});
    engine::KeepContentAcrossWorlds(false);
    for (const tools::LevelSummary& s : tools::Summarise(records, styles)) {
        EXPECT_EQ(s.overWall, 0) << s.style << " on level " << s.level;
        if (!content::HasPits(layouts.at(static_cast<size_t>(s.level - 1)))) {
            EXPECT_EQ(s.falls, 0) << s.style << " on level " << s.level << ", which has no pit";
        }
    }
}

}  // namespace
