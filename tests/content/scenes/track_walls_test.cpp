#include <gtest/gtest.h>

#include "game_base/store_keys.h"
#include "platform/physics/rigidbody.h"
#include "support/game_harness.h"
#include "support/shipped_levels.h"

namespace {
using engine::vec3;

// How a chair is sent at a wall: launched (or, harder than any launch, thrown), then launched
// again at the wall from the top of its flight.
struct ThrowCase {
    const char* name;
    const char* level;  // the hand-made layout's name
    vec3 from;
    vec3 launch;  // direction of a full launch; or zero, and then:
    vec3 thrown;  // a velocity set on the chair
    vec3 again;   // the launch from the top of the flight; zero for none
};

class Walls : public testing_support::GameHarness, public testing::WithParamInterface<ThrowCase> {};

// Speed Bumps and Twin Doors have walls all round and no pit: however the chair is sent at a wall,
// it never gets through it (its outer face is at 6.6) or under the floor, and the race is not lost.
// A door may press it into the wall for a moment; it comes out again.
TEST_P(Walls, HoldAChairSentAtThemOnTheTrack) {
    const ThrowCase& c = GetParam();
    StartMainScene({{game::keys::level, testing_support::ShippedLevelNamed(c.level)}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Racer().transform().SetPosition(c.from);
    Frames(1);
    if (c.launch != vec3(0))
        Manager().PlayerMove(glm::normalize(c.launch), 1);
    else
        Racer().rgBody->SetVelocity(c.thrown);
    bool launchedAgain = c.again == vec3(0);
    float highest = 0, lowest = 1, widest = 0;
    engine::Ref<game::Player> racer = Manager().player;
    for (int frame = 0; frame < 8 * 60 && racer && Events("end").empty(); ++frame) {
        Frames(1);
        if (!racer)
            break;
        const vec3 at = racer->transform().position();
        highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
        widest = std::max(widest, std::abs(at.x));
        if (!launchedAgain && at.y > 1.5f && racer->rgBody->velocity().y <= 0) {
            ASSERT_FALSE(racer->IsMoving());
            Manager().PlayerMove(glm::normalize(c.again), 1);
            launchedAgain = true;
        }
    }
    EXPECT_TRUE(launchedAgain) << "the chair never rose: highest " << highest;
    EXPECT_TRUE(Events("end").empty()) << "the chair fell";
    EXPECT_LT(widest, 6.6f) << "the chair got past the side wall";
    EXPECT_GT(lowest, 0.0f) << "the chair dropped below the floor's top";
}

INSTANTIATE_TEST_SUITE_P(
    Throws, Walls,
    testing::Values(
        // Up the track into the barrier across it, right by the wall, then at the wall.
        ThrowCase{"IntoTheBarrierByTheWall",
                  "Speed Bumps",
                  {4.85f, 0.5f, -31.3f},
                  {0.0137f, 0, 1},
                  {},
                  {0.6f, 0, 0.8f}},
        // Along the wall into the end of a barrier that meets it, then over the wall.
        ThrowCase{"IntoABarrierEndAtTheWall",
                  "Speed Bumps",
                  {5.4f, 0.5f, -49},
                  {0.05f, 0, 1},
                  {},
                  {1, 0, 0.1f}},
        ThrowCase{"AtTheOtherWall",
                  "Twin Doors",
                  {-5.3f, 0.5f, -58.3f},
                  {-0.05f, 0, 1},
                  {},
                  {-1, 0, 0.3f}},
        // Far higher than any barrier throws a chair: the ceiling turns it back.
        ThrowCase{"ThrownSkyHigh", "Twin Doors", {5, 0.5f, -30}, {}, {2, 80, 0}, {1, 0, 0.1f}},
        // Left in the path of a door that slides to the wall: pressed into it, not through.
        ThrowCase{"InTheDoorsPath", "Twin Doors", {-5.45f, 0.5f, -49}, {}, {0, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
