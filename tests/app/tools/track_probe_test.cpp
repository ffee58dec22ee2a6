#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/tools/shot_planner.h"
#include "app/tools/track_probe.h"
#include "content/formats/level_file.h"
#include "content/scenes/level_builder.h"
#include "support/world_fixture.h"

namespace {
using tools::kNothing;

// A test track: floor with a gap at z -40..-36 right of the middle, a block straight ahead of
// (0, -60) at z -50, a low barrier across the left lane at z -45, the usual walls.
constexpr const char* kTrack = R"({"name": "Probe", "pieces": [
    {"type": "floor", "x": [-6, 6], "z": [-75, -40]},
    {"type": "floor", "x": [-6, 1], "z": [-40, -36]},
    {"type": "floor", "x": [-6, 6], "z": [-36, 0]},
    {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
    {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6},
    {"type": "block", "x": [-1, 1], "z": [-50, -48], "height": 1.0},
    {"type": "barrier", "x": [-6, -2], "z": [-45, -44.6], "height": 0.35}]})";

class TrackProbeTest : public testing_support::WorldTest {
protected:
    TrackProbeTest() {
        engine::Instantiate(content::LevelTemplate(content::ParseLevel(kTrack, "probe.json"), 1));
        Frames(1);
    }
};

struct LookCase {
    const char* what;
    glm::vec3 from;
    float degrees;  // off +z, towards +x
    float clear, barrier, floor;
};
void PrintTo(const LookCase& c, std::ostream* out) {
    *out << c.what;
}

class TrackLooks : public TrackProbeTest, public testing::WithParamInterface<LookCase> {};

// The probes see what stands in the way, how far off: obstacles by the swept box (the chair's
// own width), barriers by theirs, pits and gaps by the floor under the chair's width; a wall at
// the side is no pit to fall into.
TEST_P(TrackLooks, SeeHowFarTheWayIsClear) {
    const LookCase& c = GetParam();
    tools::TrackProbe probe(0, 0);
    const float r = glm::radians(c.degrees);
    tools::PathView view = probe.Look(c.from, {std::sin(r), 0, std::cos(r)}, 20);
    auto near = [](float seen, float expected) {
        return expected == kNothing ? seen == kNothing : std::abs(seen - expected) < 0.5f;
    };
    EXPECT_TRUE(near(view.clear, c.clear)) << c.what << ": clear " << view.clear;
    EXPECT_TRUE(near(view.barrier, c.barrier)) << c.what << ": barrier " << view.barrier;
    EXPECT_TRUE(near(view.floor, c.floor)) << c.what << ": floor " << view.floor;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TrackLooks,
    testing::Values(LookCase{"block ahead", {0, 0.5f, -60}, 0, 9.5f, kNothing, kNothing},
                    LookCase{"barrier ahead", {-4, 0.5f, -60}, 0, kNothing, 14.6f, kNothing},
                    // The gap starts at z -40; the chair's right side reaches it first.
                    LookCase{"gap ahead", {3, 0.5f, -50}, 0, kNothing, kNothing, 10.0f},
                    LookCase{
                        "gap just missed", {-0.5f, 0.5f, -47}, 0, kNothing, kNothing, kNothing},
                    LookCase{"along the wall", {5.7f, 0.5f, -30}, 0, kNothing, kNothing, kNothing},
                    LookCase{"into the wall", {3, 0.5f, -30}, 60, 2.9f, kNothing, kNothing}));

// The planner never aims into the gap and never into the block, and takes the finish when it
// is in reach.
TEST_F(TrackProbeTest, PlansAroundObstaclesAndPitsAndIntoTheFinish) {
    tools::TrackProbe probe(0, 0);
    tools::ShotPlanner planner(probe, 50, -8);
    for (glm::vec3 from :
         {glm::vec3(0, 0.5f, -60), glm::vec3(3, 0.5f, -50), glm::vec3(0.5f, 0.5f, -44)}) {
        tools::Shot shot = planner.Plan(from);
        const float r = glm::radians(shot.angle);
        const glm::vec3 direction{std::sin(r), 0, std::cos(r)};
        const float slide = tools::ShotPlanner::SlideLength(shot.power * 50);
        tools::PathView view = probe.Look(from, direction, slide + 1);
        EXPECT_GT(view.floor, slide) << "from z " << from.z << ": into the gap";
        EXPECT_GT(view.clear, slide) << "from z " << from.z << ": into the block";
        EXPECT_GT(shot.power, 0.25f) << "from z " << from.z << ": a timid creep";
    }
    tools::Shot finishing = planner.Plan({0, 0.5f, -30});
    EXPECT_EQ(finishing.angle, 0);
    EXPECT_EQ(finishing.power, 1.0f);
}

}  // namespace
