#include <gtest/gtest.h>

#include "app/headless_step.h"
#include "content/scenes.h"
#include "core/game_manager.h"
#include "core/store_keys.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_system.h"
#include "racers/game_play_counter.h"

namespace {

// Whether a bot reaches the finish of the layout while the player stands still, in one run.
bool ABotFinishes(int level, std::uint64_t seed) {
    engine::WorldConfig config;
    config.traceInMemory = true;
    config.seed = seed;
    engine::World world(config);
    app::PaceSdksByFrames(world);
    content::RegisterScenes(world);
    world.store().SetInt(game::keys::level, level);
    world.LoadScene("MainScene");
    for (int frame = 0; frame < 120 * 60; ++frame) {
        app::StepHeadlessFrame(world);
        auto& manager = *game::GameManager::Instance.get();
        if (manager.state == game::GameState::START && world.Find("TapToPlayButton")) {
            world.Find("MenuPanel")->GetComponent<game::GamePlayCounter>()->TapToPlay();
        }
        auto ends = world.trace().EventsNamed("end");
        if (!ends.empty())
            return ends[0]["win"] == false;
    }
    return false;
}

// Every layout can be finished: bots fall into its pits at times, but not in every race.
class LevelRaces : public ::testing::TestWithParam<int> {};

TEST_P(LevelRaces, BotsCanFinishTheTrack) {
    bool finished = false;
    for (std::uint64_t seed = 1; seed <= 4 && !finished; ++seed)
        finished = ABotFinishes(GetParam(), seed);
    EXPECT_TRUE(finished) << "in four races no bot reached the finish of level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LevelRaces, ::testing::Range(1, 13));

}  // namespace
