#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/tools/race_workers.h"
#include "app/tools/sim_report.h"
#include "content/formats/track_outline.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"

namespace {

// The sanitizers make a race some seven times slower: that tree plays a fifth of the races, and
// CI's simulation in the development tree plays them all.
constexpr int kRunsPerStyle = SWIVEL_SANITIZED ? 40 : 200;
constexpr int kWorkers = 2;

// Whether any stretch of the track within its outline has no floor: the outline cut along every
// floor edge into cells, each wholly floor or wholly pit.
bool HasPits(const content::LevelLayout& layout) {
    const content::TrackOutline outline = content::OutlineOf(layout);
    std::set<float> xs{outline.x[0], outline.x[1]}, zs{outline.z[0], outline.z[1]};
    for (const content::LevelPiece& p : layout.pieces) {
        if (p.kind != content::LevelPiece::Kind::Floor)
            continue;
        xs.insert({std::clamp(p.x[0], outline.x[0], outline.x[1]),
                   std::clamp(p.x[1], outline.x[0], outline.x[1])});
        zs.insert({p.z[0], p.z[1]});
    }
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
        for (auto z = zs.begin(); std::next(z) != zs.end(); ++z) {
            if (content::IsPit(layout, {(*x + *std::next(x)) / 2, (*z + *std::next(z)) / 2}))
                return true;
        }
    }
    return false;
}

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
    std::vector<tools::RaceJob> jobs;
    for (int style = 0; style < static_cast<int>(styles.size()); ++style) {
        for (int level = 1; level <= static_cast<int>(layouts.size()); ++level) {
            for (int run = 0; run < kRunsPerStyle; ++run)
                jobs.push_back({style, level, run, tools::RaceSeed(1, level, run)});
        }
    }
    const auto records = tools::PlayRaces(jobs, styles, kWorkers, [](size_t) {});
    engine::KeepContentAcrossWorlds(false);
    for (const tools::LevelSummary& s : tools::Summarise(records, styles)) {
        EXPECT_EQ(s.overWall, 0) << s.style << " on level " << s.level;
        if (!HasPits(layouts.at(static_cast<size_t>(s.level - 1)))) {
            EXPECT_EQ(s.falls, 0) << s.style << " on level " << s.level << ", which has no pit";
        }
    }
}

}  // namespace
