#include <gtest/gtest.h>

#include "core/target_mn.h"
#include "game_base/store_keys.h"
#include "racers/direction_mn.h"
#include "racers/tutorial.h"
#include "support/game_harness.h"

namespace {
using namespace engine;

// The aim on a level past the first, driven through its own steps with pulls in world units.
class AimTest : public testing_support::GameHarness {
protected:
    void SetUp() override {
        StartMainScene({{game::keys::level, 2}});
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        Tap("PlayButton");
        // Drags here aim freely: the first-turn gate only lets up-track launches through.
        game::Tutorial::isFirstTurn = false;
    }

    game::DirectionMN& Aim() { return *game::DirectionMN::Instance.get(); }

    // Press, one drag frame at a pull of (dx, dy) of the pointer's world point, release.
    void Pull(float dx, float dy) {
        // All steps run within one frame, so no physics step comes between press and launch.
        // isDrag is set by hand, since a release without it launches nothing. The pointer moves
        // opposite to (dx, dy), like a slingshot: dy = 2 takes it down by 2 and sends the racer
        // along +z.
        Aim().OnDown();
        Aim().isDrag = true;
        Aim().UpdatePowerLine(Aim().startTouchPos - vec3(dx, dy, 0));
        Aim().OnUp();
    }

    // Needs a launch in the trace, as back() has no meaning on an empty list. Bots write launches
    // there too, so read it before a later frame can add one, or check the count first.
    vec3 LastLaunch() {
        auto launch = Events("launch").back();
        return {launch["vx"].get<float>(), launch["vy"].get<float>(), launch["vz"].get<float>()};
    }
};

struct PullCase {
    float dx, dy;
    vec3 velocity;
};

class AimPulls : public AimTest, public ::testing::WithParamInterface<PullCase> {};

// The rate is the pull's length over 4, capped at 1, and the speed is 50 times the rate. The pull
// (3, 4) has length 5, is cut to rate 1 and gives 50 x (0.6, 0.8) = (30, 40) in x and z; (-1.2,
// -1.6) has length 2 and gives 25 x (-0.6, -0.8) = (-15, -20).
TEST_P(AimPulls, LaunchAtThePullsShareOfFullPower) {
    auto [dx, dy, velocity] = GetParam();
    Pull(dx, dy);
    vec3 v = LastLaunch();
    EXPECT_NEAR(v.x, velocity.x, 1e-3);
    EXPECT_NEAR(v.y, velocity.y, 1e-3);
    EXPECT_NEAR(v.z, velocity.z, 1e-3);
}

// MaxPower 50 and a longest pull of 4: a pull of 2 is power rate 0.5; longer pulls are clamped.
INSTANTIATE_TEST_SUITE_P(Pulls, AimPulls,
                         ::testing::Values(PullCase{0, 2, {0, 0, 25}}, PullCase{0, 4, {0, 0, 50}},
                                           PullCase{0, 9, {0, 0, 50}}, PullCase{3, 4, {30, 0, 40}},
                                           PullCase{-1.2f, -1.6f, {-15, 0, -20}}));

// The pull of 7 is cut to 4, so the tail lies 4 behind linePos and the head 3 x 4 = 12 ahead.
TEST_F(AimTest, TheLineRunsFromThePullPointThroughTheOriginToThreeTimesAhead) {
    Aim().OnDown();
    Aim().isDrag = true;
    Aim().UpdatePowerLine(Aim().startTouchPos - vec3(0, 7, 0));
    vec3 origin = Aim().linePos;
    EXPECT_NEAR(glm::distance(Aim().lastPos, origin - vec3(0, 0, 4)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(Aim().startPos, origin + vec3(0, 0, 12)), 0, 1e-4);
    EXPECT_EQ(Aim().powerLine->GetPosition(0), Aim().lastPos);
    EXPECT_EQ(Aim().powerLine->GetPosition(1), Aim().startPos);
    EXPECT_FLOAT_EQ(origin.y, 0.5f);
}

TEST_F(AimTest, AReleaseWithoutADragFrameLaunchesNothing) {
    Aim().OnDown();
    Aim().OnUp();
    EXPECT_TRUE(Events("launch").empty());
}

TEST_F(AimTest, APressBrakesASlidingRacerButNotInItsLaunchFrame) {
    Racer().rgBody->SetVelocity({0, 0, 20});
    Aim().OnDown();
    EXPECT_EQ(Racer().rgBody->velocity(), vec3(0));
    EXPECT_TRUE(Aim().isBeginDrag);
    // Cleared by hand, so that the next press would show itself by setting it again if it were
    // accepted.
    Aim().isBeginDrag = false;

    Racer().Move({0, 0, 1}, 0.5f);
    Aim().OnDown();  // the same frame: the press is refused
    EXPECT_FALSE(Aim().isBeginDrag);
    EXPECT_EQ(Racer().rgBody->velocity(), vec3(0, 0, 25));
    Frames(2);  // one frame later the racer is ready again
    EXPECT_FALSE(Racer().isMoving);
    EXPECT_FLOAT_EQ(Racer().rgBody->drag, 2.0f);
}

TEST_F(AimTest, AContactCancelsTheAimInProgress) {
    Aim().OnDown();
    Aim().isDrag = true;
    Aim().UpdatePowerLine(Aim().startTouchPos - vec3(0, 2, 0));
    // The cancel clears isBeginDrag, so the release finds no aim to launch, and both ends of the
    // line fall on one point.
    Aim().OnPlayerCollide();
    EXPECT_FALSE(Aim().isBeginDrag);
    Aim().OnUp();
    EXPECT_TRUE(Events("launch").empty());
    EXPECT_EQ(Aim().powerLine->GetPosition(0), Aim().powerLine->GetPosition(1));
}

TEST_F(AimTest, AimingTurnsAndLeansTheRacerByThePull) {
    // 1.5 x 20 = 30 degrees of lean make forward.y sin 30 = 0.5. The name canvas hangs under
    // Environment meanwhile, so it does not lean along.
    Manager().UpdatePlayerDireciton({0, 0, 1.5f});
    vec3 forward = Racer().transform().forward();
    EXPECT_NEAR(forward.y, std::sin(glm::radians(30.0f)), 1e-4);  // front up by 20 x 1.5 degrees
    EXPECT_EQ(Racer().CanvasName->transform().parent(), &Manager().Environment->transform());
    Manager().ResetPlayerDirection();
    EXPECT_NEAR(Racer().transform().forward().y, 0, 1e-4);
}

TEST_F(AimTest, ThePullFromThePointerUsesItsWorldPointAtDepthFive) {
    // Pulling the pointer straight down the screen aims up the track.
    Drag({360, 700}, {360, 300}, 10);
    ASSERT_EQ(Events("launch").size(), 1u);
    vec3 v = LastLaunch();
    EXPECT_GT(v.z, 1);
    EXPECT_NEAR(v.x, 0, 0.05);
}

// Bots launch into the same trace, so the racer field has to pick out the player's.
size_t PlayerLaunches(const std::vector<Json>& launches) {
    return static_cast<size_t>(std::count_if(launches.begin(), launches.end(),
                                             [](const Json& e) { return e["racer"] == "player"; }));
}

// Puts the racer just inside the finish; the next physics step reports it.
void IntoFinish(game::Player& racer) {
    racer.transform().SetPosition({0, 0.5f, -5.5f});
}

// In race order: SetUp reaches each later moment by playing on from the one before it.
enum class RaceMoment { BeforeTapToPlay, RacerInTheFinish, WinDecided };

struct MomentCase {
    const char* name;
    RaceMoment moment;
};

// Outside the race proper a press must neither brake nor aim, and nothing is launched.
class AimOutsideTheRace : public testing_support::GameHarness,
                          public ::testing::WithParamInterface<MomentCase> {
protected:
    void SetUp() override {
        StartMainScene({{game::keys::level, 3}});
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        game::Tutorial::isFirstTurn = false;
        if (GetParam().moment == RaceMoment::BeforeTapToPlay)
            return;
        Tap("PlayButton");
        IntoFinish(Racer());
        ASSERT_TRUE(RunUntil([&] { return game::TargetMN::Instance->isWin; }, 1));
        if (GetParam().moment == RaceMoment::WinDecided) {
            ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 8));
        }
    }
};

TEST_P(AimOutsideTheRace, APressDoesNothing) {
    auto& aim = *game::DirectionMN::Instance.get();
    // A moving racer makes a brake visible; one at rest would look the same either way. Asking for
    // more than 1, not 3, leaves room for what a frame of physics takes off.
    Racer().rgBody->SetVelocity({0, 0, 3});
    Pointer().Press({360, 980});
    Frames(1);
    EXPECT_FALSE(aim.isBeginDrag);
    if (GetParam().moment == RaceMoment::BeforeTapToPlay) {
        EXPECT_GT(Racer().rgBody->velocity().z, 1);  // not braked
    }
    Pointer().Release({360, 980});
    Frames(1);
    // The press and release above would launch nothing even in the race, so a real drag has to be
    // refused too.
    Drag({360, 980}, {360, 10}, 20);  // a full pull down the screen
    EXPECT_EQ(PlayerLaunches(Events("launch")), 0u);
    EXPECT_FALSE(Racer().canMoveImage->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, AimOutsideTheRace,
    ::testing::Values(MomentCase{"BeforeTapToPlay", RaceMoment::BeforeTapToPlay},
                      MomentCase{"RacerInTheFinish", RaceMoment::RacerInTheFinish},
                      MomentCase{"WinDecided", RaceMoment::WinDecided}),
    [](const auto& info) { return std::string(info.param.name); });

// The aim starts during the race and is still held when the finish is reached, so the held pull
// itself must be dropped. The frame after IntoFinish lets physics report the finish before the
// release.
TEST_F(AimTest, APullHeldWhileTheRaceIsDecidedLaunchesNothing) {
    Pointer().Press({360, 980});
    Frames(1);
    Pointer().Move({360, 500});
    Frames(1);
    ASSERT_TRUE(Aim().isDrag);
    IntoFinish(Racer());
    Frames(1);
    Pointer().Release({360, 10});
    Frames(1);
    EXPECT_EQ(PlayerLaunches(Events("launch")), 0u);
    EXPECT_EQ(Aim().powerLine->GetPosition(0), Aim().powerLine->GetPosition(1));
}

// The system taking the touch mid-pull (a notification, its own gesture) is no release: nothing
// launches, the line and the lean go, and the next pull launches as usual.
TEST_F(AimTest, APullTheSystemCancelsLaunchesNothing) {
    Pointer().Press({360, 700});
    Frames(1);
    for (float y : {600.0f, 450.0f, 300.0f}) {
        Pointer().Move({360, y});
        Frames(1);
    }
    ASSERT_TRUE(Aim().isDrag);
    Pointer().Cancel({360, 300});
    Frames(30);
    EXPECT_EQ(PlayerLaunches(Events("launch")), 0u);
    EXPECT_FALSE(Aim().isBeginDrag);
    EXPECT_EQ(Aim().powerLine->GetPosition(0), Aim().powerLine->GetPosition(1));
    EXPECT_NEAR(Racer().transform().forward().y, 0, 1e-4);
    EXPECT_NEAR(glm::length(Racer().rgBody->velocity()), 0, 1e-3);

    Drag({360, 700}, {360, 300}, 10);
    EXPECT_EQ(PlayerLaunches(Events("launch")), 1u);
}

TEST_F(AimTest, TheReadyRingShowsExactlyWhileAPressWouldAim) {
    Frames(1);
    const Ref<GameObject>& ring = Racer().canMoveImage;
    EXPECT_TRUE(ring->activeSelf());
    Racer().Move({0, 0, 1}, 0.2f);  // until the next frame a press is refused
    EXPECT_FALSE(ring->activeSelf());
    Frames(1);
    EXPECT_TRUE(ring->activeSelf());
    IntoFinish(Racer());
    Frames(1);
    EXPECT_FALSE(ring->activeSelf());
}

// Stores no level, so the game opens on the first one and isFirstTurn is left in force, unlike in
// AimTest.
class FirstLevelAim : public testing_support::GameHarness {
protected:
    void SetUp() override {
        StartMainScene();
        Tap("PlayButton");
    }
};

// The 240 pixels sideways leave lastPos on linePos, a pull of zero, so the first step stays. The
// 450 pixels down pass the limit and bring the second step while the pointer is still held; the
// release ends that step and launches.
TEST_F(FirstLevelAim, OnlyVerticalMotionCountsUntilThePullPassesOnePointTwo) {
    auto& aim = *game::DirectionMN::Instance.get();
    Pointer().Press({360, 700});
    Frames(1);
    Pointer().Move({600, 700});  // sideways only
    Frames(1);
    EXPECT_NEAR(glm::distance(aim.lastPos, aim.linePos), 0, 1e-4);
    EXPECT_TRUE(game::Tutorial::isFirstTurn);
    EXPECT_EQ(world->Find("TutorialText")->GetComponent<Text>()->text(), "Drag The Chair");
    Pointer().Move({600, 250});
    Frames(2);
    EXPECT_FALSE(game::Tutorial::isFirstTurn);
    EXPECT_TRUE(game::Tutorial::isSecondTurn);
    EXPECT_EQ(world->Find("TutorialText")->GetComponent<Text>()->text(),
              "Rotate And Release To Move Player");
    Pointer().Release({600, 250});
    Frames(1);
    EXPECT_FALSE(game::Tutorial::isSecondTurn);
    ASSERT_EQ(Events("launch").size(), 1u);
    Frames(2);  // the stop step one frame later sets the third step, shown once
    EXPECT_TRUE(game::Tutorial::isThirdTurn);
    EXPECT_TRUE(IsActive("TutorialText"));
    EXPECT_EQ(world->Find("TutorialText")->GetComponent<Text>()->text(), "Finish The Track");
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(world->store().GetInt(game::keys::Feedbacktxt, -1), 0);
}

TEST_F(FirstLevelAim, ADownTrackPullIsRefusedWhileTheFirstTurnLasts) {
    // Called past the aim, so the refusal must come from PlayerMove or below. The accepted launch
    // up the track shows that direction alone made the difference.
    Manager().PlayerMove({0, 0, -1}, 1);
    Manager().PlayerMove({1, 0, 0}, 1);
    EXPECT_TRUE(Events("launch").empty());
    Manager().PlayerMove({0, 0, 1}, 1);
    EXPECT_EQ(Events("launch").size(), 1u);
}

}  // namespace
