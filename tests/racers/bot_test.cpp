/*
 * Checks how a bot picks the direction, power and timing of its launches. Each case builds a bare
 * stage: Bot makes a racer with its fields filled in by hand, Trap puts blocks in its way, and
 * StartMove sets the cycle going, so traps and settings must be in place before it. FirstLaunch
 * then turns the first "launch" event of the trace back into an angle, a share of MaxPower and a
 * frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/target_mn.h"
#include "game_base/layers.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "racers/player_bot.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

// A bot on an empty floorless stage with traps placed by each case; gravity off so it stays put.
class BotTest : public testing_support::WorldTest {
protected:
    game::PlayerBOT& Bot(float x) {
        GameObject& object = CreateGameObject("bot");
        object.SetLayer(game::layers::kRacer);
        object.transform().SetPosition({x, 0.5f, 0});
        auto& body = object.AddComponent<Rigidbody>();
        body.useGravity = false;
        object.AddComponent<SphereCollider>().SetRadius(0.5f);
        auto& bot = object.AddComponent<game::PlayerBOT>();
        bot.rgBody = body;
        bot.halfSize = {0.6f, 0.5f, 0.6f};
        // The bot itself is on kRacer, outside this mask, so neither it nor another bot counts as
        // an obstacle to the probe.
        bot.layerTrap = game::layers::Mask({game::layers::kTrap});
        bot.maxAngle = 60;
        return bot;
    }

    GameObject& Trap(vec3 at, vec3 size) {
        GameObject& trap = CreateGameObject("trap");
        trap.SetLayer(game::layers::kTrap);
        trap.transform().SetPosition(at);
        trap.AddComponent<BoxCollider>().SetSize(size);
        return trap;
    }

    struct Launch {
        float angle;
        float power;
        std::uint64_t frame;
    };

    // Starts the bot's cycle (no cool-down) and reports its first launch.
    Launch FirstLaunch(game::PlayerBOT& bot) {
        startFrame = Frame();
        bot.StartMove();
        for (int i = 0; i < 60 && world->trace().EventsNamed("launch").empty(); ++i)
            Frames(1);
        auto launches = world->trace().EventsNamed("launch");
        // NaN fails any comparison, so a bot that has not launched within 60 frames fails the
        // angle and power checks.
        if (launches.empty())
            return {NAN, NAN, 0};
        vec3 v{launches[0]["vx"].get<float>(), 0, launches[0]["vz"].get<float>()};
        // With x as the first argument the angle is measured from +z and grows towards +x:
        // straight ahead is 0, and a launch to the right is positive. A speed of 20 with MaxPower
        // 50 reads as power 0.4.
        return {glm::degrees(std::atan2(v.x, v.z)), glm::length(v) / bot.MaxPower,
                launches[0]["f"].get<std::uint64_t>() - startFrame};
    }

    std::uint64_t startFrame = 0;
};

TEST_F(BotTest, AClearTrackLaunchesStraightAtARandomPower) {
    auto launch = FirstLaunch(Bot(0));
    EXPECT_NEAR(launch.angle, 0, 1e-3);
    EXPECT_GE(launch.power, 0.4f - 1e-4f);
    EXPECT_LE(launch.power, 1.0f + 1e-4f);
}

struct SweepCase {
    const char* name;
    float botX;
    vec3 trapAt;
    vec3 trapSize;
    float angle;           // of the launch
    std::uint64_t frames;  // from the end of the cool-down to the launch
};

class BotSweep : public BotTest, public ::testing::WithParamInterface<SweepCase> {};

// For the centre bot behind the small trap, straight ahead is blocked and 20 degrees is clear: one
// step, so the launch comes at frame 1 + 1 = 2. Behind the wide wall it steps 20, 40, 60 and
// launches at maxAngle on the third. The bot at x = 2 sets off towards minus, as the wall's centre
// is on its right, and needs 7 steps to end at +60.
TEST_P(BotSweep, SweepsTwentyDegreesAFrameUntilTheWayIsClear) {
    const SweepCase& c = GetParam();
    game::PlayerBOT& bot = Bot(c.botX);
    Trap(c.trapAt, c.trapSize);
    Frames(1);
    auto launch = FirstLaunch(bot);
    EXPECT_NEAR(launch.angle, c.angle, 1e-3);
    EXPECT_NEAR(launch.power, 0.4f, 1e-4);
    // One frame of waiting for the zero cool-down, then one frame per probed step.
    EXPECT_EQ(launch.frame, c.frames + 1);
}

// A wide wall five units ahead blocks every direction the sweep may take.
constexpr vec3 kWideWall{80, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Sweeps, BotSweep,
    ::testing::Values(
        SweepCase{"CentreTriesPlusFirst", 0, {0, 0.5f, 8}, {2, 1, 1}, 20, 1},
        SweepCase{"FarLeftTriesPlusFirst", -5, {-5, 0.5f, 8}, {2, 1, 1}, 20, 1},
        SweepCase{"FarRightTriesMinusFirst", 5, {5, 0.5f, 8}, {2, 1, 1}, -20, 1},
        SweepCase{"TurnsAwayFromABlockOnItsRight", 2, {3, 0.5f, 8}, {2, 1, 1}, -20, 1},
        SweepCase{"ATieTurnsTowardsPlusX", 2, {2, 0.5f, 8}, {2, 1, 1}, 20, 1},
        SweepCase{"AlwaysBlockedLaunchesAtTheLimitUntested", 0, {0, 0.5f, 5}, kWideWall, 60, 3},
        SweepCase{"OverTheLimitComesBackAndTriesTheOtherSide", 2, {3, 0.5f, 5}, kWideWall, 60, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotTest, NearTheFinishTheBotSlowsDown) {
    CreateGameObject("finish").AddComponent<game::TargetMN>().transform().SetPosition(
        {0, 0.5f, 19.5f});
    // This bot is 19.5 from the finish and gets the lower power and longer wait. The other stands
    // at exactly 20 and keeps its own values, so the limit itself is not yet near.
    game::PlayerBOT& near = Bot(0);
    game::PlayerBOT& far = Bot(0);
    far.transform().SetPosition({0, 0.5f, -0.5f});  // exactly 20 away
    far.minCoolTime = 0.5f;
    Frames(3);
    EXPECT_FLOAT_EQ(near.MaxPower, 12);
    EXPECT_FLOAT_EQ(near.minCoolTime, 1);
    EXPECT_FLOAT_EQ(far.MaxPower, 50);
    EXPECT_FLOAT_EQ(far.minCoolTime, 0.5f);
}

TEST_F(BotTest, ABotRelaunchesAfterEachStopUntilThePlayerHasArrived) {
    auto& target = CreateGameObject("finish").AddComponent<game::TargetMN>();
    target.transform().SetPosition({0, 0.5f, 100});
    game::PlayerBOT& bot = Bot(0);
    bot.StartMove();
    // The cool-down is left at its default, short enough for three launches to fit into ten
    // frames.
    Frames(10);
    EXPECT_GE(world->trace().EventsNamed("launch").size(), 3u);
    target.isWin = true;
    Frames(3);
    size_t launches = world->trace().EventsNamed("launch").size();
    Frames(30);
    EXPECT_LE(world->trace().EventsNamed("launch").size(),
              launches + 1);  // the cycle under way may end in one more
}

}  // namespace
