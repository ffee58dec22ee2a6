#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/tools/race_run.h"
#include "content/formats/level_file.h"
#include "content/scenes/run_content.h"
#include "content/scenes/scenes.h"
#include "core/game_manager.h"
#include "platform/runtime/world.h"
#include "platform/system/process_static.h"
#include "racers/player_bot.h"

namespace {
using Outcome = tools::RaceResult::Outcome;

// The sanitizers make a race some seven times slower: that tree plays fewer.
constexpr int kRunsPerStyle = SWIVEL_SANITIZED ? 30 : 60;
// Played with two bots, as a level past the first few is.
constexpr int kLevel = 5;
// A bot that keeps within this of one spot for this long, short of the finish, has stuck.
constexpr float kStillReach = 1.5f;
constexpr double kStillSeconds = 5.0;

// Follows the bots through a race: which fell, and the longest any kept to one spot away from
// the finish once the race was on.
class BotWatch {
public:
    void Look(const engine::World& world) {
        auto& manager = game::GameManager::Instance.get();
        if (!manager || manager->state != game::GameState::PLAYING)
            return;
        const double now = world.time().time;
        for (auto& bot : manager->ListBOT) {
            if (!bot)
                continue;
            const glm::vec3 at = bot->transform().position();
            Spot& spot = spots_[bot->traceName];
            if (at.y < -0.5f)
                fell_.insert(bot->traceName);
            if (!spot.since || glm::distance(at, spot.at) > kStillReach ||
                at.z > content::track::kFinishFromZ - 2) {
                spot = {at, now};
                continue;
            }
            longestStill_ = std::max(longestStill_, now - *spot.since);
        }
    }
    int falls() const { return static_cast<int>(fell_.size()); }
    double longestStill() const { return longestStill_; }

private:
    struct Spot {
        glm::vec3 at{0};
        std::optional<double> since;
    };
    std::map<std::string, Spot> spots_;
    std::set<std::string> fell_;
    double longestStill_ = 0;
};

struct StyleFigures {
    int wins = 0, playerFalls = 0, botFalls = 0, overWall = 0, noEnd = 0;
    double longestBotStill = 0;
    std::vector<double> seconds;

    double Median() {
        std::sort(seconds.begin(), seconds.end());
        return seconds[seconds.size() / 2];
    }
};

class TeachingLayout : public testing::TestWithParam<const char*> {};

// Each layout that teaches a hazard, alone on a wide track without pits, played by the autopilot
// in every style as the simulator plays it: an easy level a careful player wins, where nobody
// falls or leaves over a wall, every race ends within 8 to 30 s at its median, and the bots read
// the hazard well enough never to stick in one spot.
TEST_P(TeachingLayout, IsFairAndEasyInEveryStyle) {
    const std::filesystem::path file = std::filesystem::path(SWIVEL_TEACHING_DIR) / GetParam();
    engine::KeepContentAcrossWorlds(true);
    {
        engine::World loader;
        content::RegisterScenes(loader);
        content::PlayEveryLevelAs(content::LoadLevel(file));
        content::LoadRunContent();
    }
    for (const char* styleName : {"careful", "casual", "slow"}) {
        StyleFigures figures;
        for (int run = 0; run < kRunsPerStyle; ++run) {
            BotWatch bots;
            tools::RaceSetup setup;
            setup.level = kLevel;
            setup.style = *tools::StyleNamed(styleName);
            setup.seed = 1000 + static_cast<std::uint64_t>(run);
            setup.afterEachFrame = [&](const engine::World& world) { bots.Look(world); };
            const tools::RaceResult race = tools::PlayRace(setup);
            figures.wins += race.outcome == Outcome::PlayerWon;
            figures.playerFalls +=
                race.outcome == Outcome::FellIntoPit || race.outcome == Outcome::FellOverWall;
            figures.noEnd += race.outcome == Outcome::NoEnd;
            figures.overWall += race.overWall;
            figures.botFalls += bots.falls();
            figures.longestBotStill = std::max(figures.longestBotStill, bots.longestStill());
            figures.seconds.push_back(race.seconds);
        }
        const std::string what = std::string(GetParam()) + ", " + styleName;
        if (std::string(styleName) == "careful") {
            EXPECT_GE(figures.wins * 100, 80 * kRunsPerStyle) << what;
        }
        EXPECT_EQ(figures.playerFalls, 0) << what;
        EXPECT_EQ(figures.botFalls, 0) << what;
        EXPECT_EQ(figures.overWall, 0) << what;
        EXPECT_EQ(figures.noEnd, 0) << what;
        EXPECT_LT(figures.longestBotStill, kStillSeconds) << what;
        const double median = figures.Median();
        EXPECT_GE(median, 8.0) << what;
        EXPECT_LE(median, 30.0) << what;
    }
    engine::KeepContentAcrossWorlds(false);
}

INSTANTIATE_TEST_SUITE_P(Hazards, TeachingLayout,
                         testing::Values("bumper.json", "boost.json", "slick.json", "conveyor.json",
                                         "arm.json"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
