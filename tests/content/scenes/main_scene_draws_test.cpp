#include <gtest/gtest.h>

#include "game_base/store_keys.h"
#include "platform/render/renderer.h"
#include "support/game_harness.h"

namespace {

// The busiest layout with both bots on the grid still draws in a handful of calls: the track
// and the scenery are merged, each racer is a few meshes.
class MainSceneDraws : public testing_support::GameHarness,
                       public ::testing::WithParamInterface<int> {};

TEST_P(MainSceneDraws, ALevelWithThreeRacersStaysUnderSixtyDraws) {
    StartMainScene({{game::keys::level, GetParam()}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    engine::FramePlan plan = world->GetSubsystem<engine::Renderer>().PlanFrame();
    EXPECT_TRUE(plan.hasCamera);
    EXPECT_LT(plan.drawCalls(), 60);
}

INSTANTIATE_TEST_SUITE_P(Levels, MainSceneDraws, ::testing::Values(3, 12));

}  // namespace
