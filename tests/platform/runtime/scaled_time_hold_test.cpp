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

// Taken in the middle of a frame, the hold takes that frame's step back: a wait that would end
// in it does not, and game time reads what it read at the end of the frame before.
TEST_F(ScaledTimeHold, TakenDuringAFrameTakesBackThatFramesStep) {
    Frames(4);  // the scaled routine's next resume is due on frame 6 (5 after its start)
    const double before = Time::time();
    clocks.holdOnFrame = Frame() + 1;
    Frames(1);
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(clocks.scaledResumes, 0);
    Frames(30);
    EXPECT_EQ(clocks.scaledResumes, 0);
    world->ReleaseScaledTime();
    Frames(1);
    EXPECT_EQ(clocks.scaledResumes, 1);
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
