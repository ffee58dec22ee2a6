#include <gtest/gtest.h>

#include <stdexcept>

#include "support/world_fixture.h"

namespace {
using namespace engine;

// Counts what runs on scaled time, and what does not, a frame at a time.
class Clocks : public Component {
public:
    int fixedSteps = 0;
    int scaledResumes = 0;
    int realResumes = 0;
    int delayedCalls = 0;
    // When set, Update holds scaled time on this frame.
    std::uint64_t holdOnFrame = 0;

    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        if (holdOnFrame != 0 && Time::frameCount() == holdOnFrame)
            Time::HoldScaledTime();
    }
    Routine EveryScaledTenth() {
        for (;;) {
            co_await WaitForSeconds{0.1};
            ++scaledResumes;
        }
    }
    Routine EveryRealTenth() {
        for (;;) {
            co_await WaitForSecondsRealtime{0.1};
            ++realResumes;
        }
    }
    void Called() { ++delayedCalls; }
};

class ScaledTimeHold : public testing_support::WorldTest {
protected:
    ScaledTimeHold() {
        clocks.StartRoutine(clocks.EveryScaledTenth());
        clocks.StartRoutine(clocks.EveryRealTenth());
        Frames(1);  // Start, so the fixed steps count
    }
    Clocks& clocks = CreateGameObject("clocks").AddComponent<Clocks>();
};

TEST_F(ScaledTimeHold, StopsScaledTimeStepsWaitsAndCallsButNotRealTime) {
    Frames(59);
    const double before = Time::time();
    const int steps = clocks.fixedSteps, scaled = clocks.scaledResumes, real = clocks.realResumes;
    world->HoldScaledTime();
    clocks.Invoke(&Clocks::Called, 0.05);
    Frames(60);
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(clocks.fixedSteps, steps);
    EXPECT_EQ(clocks.scaledResumes, scaled);
    EXPECT_EQ(clocks.delayedCalls, 0);
    EXPECT_EQ(clocks.realResumes, real + 10);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the scale others set is left alone";

    world->ReleaseScaledTime();
    Frames(60);
    EXPECT_NEAR(Time::time(), before + 1.0, 1e-9);
    EXPECT_EQ(clocks.fixedSteps, steps + 50);
    EXPECT_EQ(clocks.scaledResumes, scaled + 10);
    EXPECT_EQ(clocks.delayedCalls, 1);
}

// Taken in the middle of a frame, on the frame a scaled wait ends, the hold keeps that frame's
// step from acting without taking it back: game time never reads less than it did, the wait does
// not end, no fixed step runs while it lasts, and what fell due runs once it goes.
TEST_F(ScaledTimeHold, TakenDuringAFrameKeepsItsStepFromActingAndTimeNeverRunsBack) {
    Frames(4);  // the scaled routine's first resume is due on frame 6 (0.1 s after its start)
    clocks.holdOnFrame = Frame() + 1;
    double last = Time::time();
    int fixedSteps = clocks.fixedSteps;
    bool ranBack = false;
    for (int i = 0; i < 31; ++i) {
        Frames(1);
        ranBack |= Time::time() < last;
        last = Time::time();
        if (i == 0)
            fixedSteps = clocks.fixedSteps;  // this frame's ran before the hold
    }
    EXPECT_FALSE(ranBack);
    EXPECT_NEAR(Time::time(), 6.0 / 60.0, 1e-9) << "the held frame's step stays in game time";
    EXPECT_EQ(clocks.scaledResumes, 0);
    EXPECT_EQ(clocks.fixedSteps, fixedSteps);
    world->ReleaseScaledTime();
    Frames(1);
    EXPECT_EQ(clocks.scaledResumes, 1);
    EXPECT_GE(Time::time(), last);
}

struct ScaleCase {
    const char* what;
    double scaleSetWhileHeld;
    double secondsAfterASecond;
};

class ScaleAtRelease : public ScaledTimeHold, public testing::WithParamInterface<ScaleCase> {};

// Whatever scale others set while the hold lasts is the one scaled time runs on after it: a
// pause someone else made is still on, a slow motion they chose goes on.
TEST_P(ScaleAtRelease, ScaledTimeRunsOnAtTheScaleSetWhenTheHoldGoes) {
    world->HoldScaledTime();
    Frames(10);
    Time::SetTimeScale(static_cast<float>(GetParam().scaleSetWhileHeld));
    Frames(10);
    const double before = Time::time();
    world->ReleaseScaledTime();
    Frames(60);
    EXPECT_NEAR(Time::time() - before, GetParam().secondsAfterASecond, 1e-6) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleAtRelease,
                         testing::Values(ScaleCase{"untouched", 1.0, 1.0},
                                         ScaleCase{"paused by another", 0.0, 0.0},
                                         ScaleCase{"slowed by another", 0.5, 0.5}));

TEST_F(ScaledTimeHold, LastsUntilEveryHoldIsReleased) {
    world->HoldScaledTime();
    world->HoldScaledTime();
    world->ReleaseScaledTime();
    const double before = Time::time();
    Frames(10);
    EXPECT_EQ(Time::time(), before);
    world->ReleaseScaledTime();
    Frames(10);
    EXPECT_GT(Time::time(), before);
    EXPECT_THROW(world->ReleaseScaledTime(), std::logic_error);
}

}  // namespace
