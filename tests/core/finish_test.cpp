/*
 * Puts racers straight into the finish or below the track and checks what follows: the win
 * sequence, the first level's panels, late bots, dead zones and the following camera. Race brings
 * the main scene to the point where play has begun, and each test then moves the racers by hand.
 * Results are read after some frames have run, from positions, active objects and traced end
 * events.
 */
#include <gtest/gtest.h>

#include "core/camera_script.h"
#include "core/target_mn.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using namespace engine;

class FinishTest : public testing_support::GameHarness {
protected:
    void Race(int level) {
        StartMainScene({{game::keys::level, level}});
        // A failed ASSERT leaves this helper alone, so the calling test would still run on.
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        Tap("PlayButton");
    }
    Transform& CameraTransform() { return game::CameraScript::Instance->transform(); }
};

TEST_F(FinishTest, TheWinnerIsCarriedTurnedAndFilmedBeforeTheWin) {
    Race(2);
    Racer().transform().SetPosition({2, 0.5f, -7.5f});
    // From z = -7.5 at this speed, the 2.5 units to z = -5, which is inside the finish, take about
    // an eighth of a second.
    Racer().rgBody->SetVelocity({0, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return game::TargetMN::Instance->isWin; }, 1));
    // The racer's own velocity is gone by now, so it is not what brings it to targetPos below.
    EXPECT_EQ(Racer().rgBody->velocity(), vec3(0));
    EXPECT_TRUE(IsActive("Confetti"));
    vec3 rest = game::TargetMN::Instance->targetPos->transform().position();
    ASSERT_TRUE(
        RunUntil([&] { return glm::distance(Racer().transform().position(), rest) <= 0.5f; }, 8));
    // The turn stands the racer at x = 0 and swings it round to face the camera.
    Seconds(2.1);
    EXPECT_NEAR(Racer().transform().position().x, 0, 1e-4);
    float yaw = Racer().transform().eulerAngles().y;
    EXPECT_GT(yaw, 170);
    EXPECT_LE(yaw, 180.01f);
    // With the follow script off, its per-frame placement no longer ties the camera to the racer,
    // and the camera can reach the resting place checked at the end.
    EXPECT_FALSE(game::CameraScript::Instance->enabled());
    ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 2));
    EXPECT_EQ(Events("end")[0]["win"], true);
    Seconds(1.9);
    EXPECT_NEAR(CameraTransform().position().y, 2.5f, 0.05f);
    EXPECT_NEAR(CameraTransform().position().z, -10.0f, 0.05f);
}

TEST_F(FinishTest, OnTheFirstLevelTheArrivalHidesTheHandAndShowsTheEmptyPanel) {
    Race(0);
    EXPECT_TRUE(IsActive("TutorialHand"));
    Racer().transform().SetPosition({0, 0.5f, -5});
    Frames(3);
    EXPECT_FALSE(IsActive("TutorialHand"));
    EXPECT_TRUE(IsActive("EmptyPanel"));
}

TEST_F(FinishTest, ABotAfterThePlayerTriggersNothing) {
    Race(3);
    Racer().transform().SetPosition({0, 0.5f, -5});
    Frames(3);
    // The player has already arrived, so this bot must not cost the level, although a bot arriving
    // first would lose it at once.
    Manager().ListBOT[0]->transform().SetPosition({3, 0.5f, -5});
    Frames(3);
    EXPECT_TRUE(Events("end").empty());
    EXPECT_FALSE(IsActive("LosePanel"));
}

TEST_F(FinishTest, TheCameraFollowsThePlayerWithinTwoAndAHalfUnitsOfTheCentreLine) {
    Race(2);
    // 4 lies beyond the limit and should give 2.5, while -1 lies within it and should pass through
    // unchanged.
    for (float x : {4.0f, -1.0f}) {
        Racer().transform().SetPosition({x, 0.5f, -40});
        Racer().rgBody->SetVelocity(vec3(0));
        Frames(1);
        // Read back after the frame, because the step may have moved the racer from where it was
        // put.
        vec3 racer = Racer().transform().position();
        vec3 offset = game::CameraScript::Instance->offset;
        EXPECT_FLOAT_EQ(CameraTransform().position().x, std::clamp(racer.x, -2.5f, 2.5f));
        EXPECT_FLOAT_EQ(CameraTransform().position().y, racer.y + offset.y);
        EXPECT_FLOAT_EQ(CameraTransform().position().z, racer.z + offset.z);
    }
}

TEST_F(FinishTest, ADeadZoneEndsThePlayersRaceAndRemovesABot) {
    Race(3);
    // Use this reference only before the frames run, since they remove the bot.
    game::PlayerBOT& bot = *Manager().ListBOT[1];
    bot.transform().SetPosition({3, -6, -40});
    Frames(3);
    // Level 3 starts with two bots, so one is left, and losing a bot does not end the race.
    EXPECT_EQ(Manager().ListBOT.size(), 1u);
    EXPECT_TRUE(Events("end").empty());
    EXPECT_EQ(Racer().emojiParentObj->transform().childCount(), 1);  // an emoji above the player
    Racer().transform().SetPosition({0, -6, -40});
    Frames(3);
    ASSERT_EQ(Events("end").size(), 1u);
    EXPECT_EQ(Events("end")[0]["win"], false);
}

}  // namespace
