#include <gtest/gtest.h>

#include <cmath>

#include "app/tools/pull_gesture.h"
#include "support/game_harness.h"

namespace {

struct PullCase {
    float degrees;
    float length;  // world units; the aim's longest pull is 4
};

class PullGestures : public testing_support::GameHarness,
                     public testing::WithParamInterface<PullCase> {};

// The autopilot's pull, pressed and dragged on the screen like a finger, launches the chair
// where it meant to: the camera's mapping from pixels to the aim is read right.
TEST_P(PullGestures, LaunchTheChairAlongTheAimAtTheAimsPower) {
    const auto [degrees, length] = GetParam();
    StartMainScene({{"level", 2}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    Frames(5);
    auto gesture = tools::PullGesture::Plan(degrees, length);
    ASSERT_TRUE(gesture);
    Pointer().Press(gesture->press());
    Frames(1);
    for (int i = 1; i <= 12; ++i) {
        Pointer().Move(gesture->press() + (gesture->Release() - gesture->press()) * (i / 12.0f));
        Frames(1);
    }
    Pointer().Release(Pointer().position());
    Frames(1);
    auto launches = Events("launch");
    ASSERT_FALSE(launches.empty());
    const auto& launch = launches.back();
    const float vx = launch["vx"], vz = launch["vz"];
    EXPECT_NEAR(glm::degrees(std::atan2(vx, vz)), degrees, 1.0f);
    EXPECT_NEAR(std::hypot(vx, vz), std::min(length, 4.0f) / 4.0f * 50.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Pulls, PullGestures,
                         testing::Values(PullCase{0, 4.4f}, PullCase{0, 1.2f}, PullCase{-30, 3.0f},
                                         PullCase{45, 2.0f}, PullCase{-75, 1.0f},
                                         PullCase{70, 4.4f}));

}  // namespace
