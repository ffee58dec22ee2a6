/*
 * Checks when routines and delayed calls on a component start, resume and stop. Waiter notes the
 * frame number at each step it reaches, and the tests compare those numbers after running a set
 * count of frames of 1/60 s. Since the frame count starts at 0 with each test's world, a wait of s
 * seconds begun at once should end on frame s * 60.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {
using namespace engine;

// Notes the frame on which each step of a routine runs.
class Waiter : public Component {
public:
    std::vector<std::uint64_t> frames;

    Routine Scaled(double seconds) {
        frames.push_back(Time::frameCount());
        co_await WaitForSeconds{seconds};
        frames.push_back(Time::frameCount());
    }
    Routine Real(double seconds) {
        // Nothing is noted before this wait, so a Real routine adds one number where Scaled adds
        // two.
        co_await WaitForSecondsRealtime{seconds};
        frames.push_back(Time::frameCount());
    }
    Routine EveryFrame(int count) {
        for (int i = 0; i < count; ++i) {
            frames.push_back(Time::frameCount());
            co_await NextFrame{};
        }
    }
    void Mark() { frames.push_back(Time::frameCount()); }
};

class RoutineTest : public testing_support::WorldTest {
protected:
    // The order of these two members matters: waiter is made from object, and members are
    // initialised in the order they are declared.
    GameObject& object = CreateGameObject("waiter");
    Waiter& waiter = object.AddComponent<Waiter>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesOnTheExactFrame) {
    waiter.StartRoutine(waiter.Scaled(0.5));
    EXPECT_EQ(waiter.frames, (std::vector<std::uint64_t>{0}));
    Frames(29);
    EXPECT_EQ(waiter.frames.size(), 1u);
    Frames(1);
    // 0.5 s is 30 frames. The sum of thirty 1/60 s frames need not be exactly 0.5, and rounding
    // must not push the resume to frame 31.
    EXPECT_EQ(waiter.frames, (std::vector<std::uint64_t>{0, 30}));
}

TEST_F(RoutineTest, FloatSecondsResumeOnTheFrameTheyName) {
    // 0.1f widened to double is slightly more than 0.1, so a strict comparison with 6/60 s would
    // resume on frame 7 instead of 6.
    waiter.StartRoutine(waiter.Scaled(0.1f));
    Frames(6);
    EXPECT_EQ(waiter.frames, (std::vector<std::uint64_t>{0, 6}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealTimeOnes) {
    waiter.StartRoutine(waiter.Scaled(0.5));
    waiter.StartRoutine(waiter.Real(0.5));
    world->time().timeScale = 0.0;
    Frames(60);
    EXPECT_EQ(waiter.frames,
              (std::vector<std::uint64_t>{0, 30}));  // only the real-time one resumed
    world->time().timeScale = 1.0;
    Frames(30);
    // The scaled wait made no progress during the 60 frames at scale 0, so its full 0.5 s starts
    // at frame 60 and ends at 90.
    EXPECT_EQ(waiter.frames, (std::vector<std::uint64_t>{0, 30, 90}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    Frames(1);
    waiter.StartRoutine(waiter.EveryFrame(3));
    Frames(3);
    // The first step runs inside StartRoutine on frame 1, then one on frame 2 and one on frame 3.
    // Frame 4 only lets the loop end.
    EXPECT_EQ(waiter.frames, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, StoppingByHandleOrAllEndsTheRoutine) {
    RoutineHandle one = waiter.StartRoutine(waiter.Scaled(0.1));
    waiter.StartRoutine(waiter.Scaled(0.1));
    EXPECT_TRUE(world->IsRunning(one));
    waiter.StopRoutine(one);
    EXPECT_FALSE(world->IsRunning(one));
    Frames(10);
    EXPECT_EQ(waiter.frames.size(), 3u);  // two starts, one resume
    waiter.StartRoutine(waiter.Scaled(0.1));
    waiter.StopAllRoutines();
    Frames(10);
    // The third start adds one number and its resume never comes.
    EXPECT_EQ(waiter.frames.size(), 4u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
    waiter.StartRoutine(waiter.Scaled(0.1));
    object.SetActive(false);
    object.SetActive(true);
    Frames(10);
    // Switching the object on again does not bring back a routine that its deactivation stopped.
    EXPECT_EQ(waiter.frames.size(), 1u);
    waiter.StartRoutine(waiter.Scaled(0.1));
    Destroy(object);
    Frames(10);
    // waiter died with its object, so from here on only the world may be asked.
    EXPECT_EQ(world->Objects().size(), 0u);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
    object.SetActive(false);
    EXPECT_FALSE(waiter.StartRoutine(waiter.Scaled(0.1)));
    // Even the part before the first wait has not run: calling Scaled only makes the routine, and
    // StartRoutine refused to run it.
    EXPECT_TRUE(waiter.frames.empty());
}

TEST_F(RoutineTest, DelayedCallsRunOnceInScaledTimeAndCanBeCancelled) {
    waiter.Invoke(&Waiter::Mark, 0.5);
    EXPECT_TRUE(waiter.IsInvoking(&Waiter::Mark));
    Frames(30);
    EXPECT_EQ(waiter.frames, (std::vector<std::uint64_t>{30}));
    EXPECT_FALSE(waiter.IsInvoking(&Waiter::Mark));
    waiter.Invoke(&Waiter::Mark, 0.1);
    waiter.CancelInvoke(&Waiter::Mark);
    waiter.Invoke(&Waiter::Mark, 0.2);
    waiter.CancelInvoke();
    // 30 frames are 0.5 s, longer than both cancelled delays, so a call that survived would show
    // up.
    Frames(30);
    EXPECT_EQ(waiter.frames.size(), 1u);
}

TEST_F(RoutineTest, AFailureInsideARoutineReachesTheFrameCaller) {
    struct Failing : Component {
        Routine Fail() {
            co_await NextFrame{};
            throw std::runtime_error("broken routine");
        }
    };
    auto& failing = object.AddComponent<Failing>();
    // This runs only as far as the first wait; the throw comes when the next frame resumes the
    // routine.
    failing.StartRoutine(failing.Fail());
    EXPECT_THROW(Frames(1), std::runtime_error);
}

}  // namespace
