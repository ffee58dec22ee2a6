#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/frames/headless_step.h"
#include "content/formats/level_file.h"
#include "content/scenes/scenes.h"
#include "core/game_manager.h"
#include "game_base/store_keys.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_system.h"
#include "racers/game_play_counter.h"
#include "racers/player_bot.h"

namespace {

struct RaceResult {
    std::string firstIn;  // the racer that entered the finish first, or empty
    bool ended = false;
    bool won = false;
    double seconds = 0;
    std::string botsAtTheEnd;  // where the bots were when the race ended or time ran out
};

std::string BotPlaces(game::GameManager& manager) {
    std::ostringstream out;
    for (auto& bot : manager.ListBOT) {
        if (!bot)
            continue;
        engine::vec3 p = bot->transform().position();
        out << " " << bot->traceName << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    return out.str();
}

// One race of the layout with the player standing still after tap to play.
RaceResult RaceWithAnIdlePlayer(int level, std::uint64_t seed) {
    engine::WorldConfig config;
    config.traceInMemory = true;
    config.seed = seed;
    engine::World world(config);
    app::PaceSdksByFrames(world);
    content::RegisterScenes(world);
    world.store().SetInt(game::keys::level, level);
    world.LoadScene("MainScene");
    RaceResult result;
    constexpr int kFrames = 90 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        app::StepHeadlessFrame(world);
        auto& manager = *game::GameManager::Instance.get();
        if (manager.state == game::GameState::START && world.Find("TapToPlayButton")) {
            world.Find("MenuPanel")->GetComponent<game::GamePlayCounter>()->TapToPlay();
        }
        auto ends = world.trace().EventsNamed("end");
        if (ends.empty()) {
            result.botsAtTheEnd = BotPlaces(manager);
            continue;
        }
        result.ended = true;
        result.won = ends[0]["win"] == true;
        result.seconds = frame / 60.0;
        auto arrivals = world.trace().EventsNamed("finish");
        if (!arrivals.empty())
            result.firstIn = arrivals[0]["racer"];
        return result;
    }
    result.seconds = kFrames / 60.0;
    return result;
}

// No layout holds a place a bot cannot get past: with the player idle, every race ends with a
// bot in the finish. A lost race alone is not enough: the player may have been knocked into a
// pit.
class LevelRaces : public ::testing::TestWithParam<int> {};

TEST_P(LevelRaces, EveryIdleRaceEndsWithABotInTheFinish) {
    const int level = GetParam();
    // Four races a level keep the hundred levels' time bounded; the first levels, whose bots the
    // first minutes of a player meet, get ten.
    const std::uint64_t seeds = level <= 12 ? 10 : 4;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        RaceResult race = RaceWithAnIdlePlayer(level, seed);
        EXPECT_TRUE(race.ended && !race.won && race.firstIn.rfind("bot", 0) == 0)
            << "level " << level << ", seed " << seed << ": "
            << (race.ended
                    ? "ended after " + std::to_string(race.seconds) + " s with " +
                          (race.firstIn.empty() ? "nobody" : race.firstIn) + " first in the finish"
                    : "no end in " + std::to_string(race.seconds) + " s")
            << ";" << race.botsAtTheEnd;
    }
}

std::vector<int> EveryLevel() {
    std::vector<int> levels;
    const size_t count = content::LoadLevels(content::DefaultLevelFolder()).size();
    for (size_t level = 1; level <= count; ++level)
        levels.push_back(static_cast<int>(level));
    return levels;
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LevelRaces, ::testing::ValuesIn(EveryLevel()));

}  // namespace
