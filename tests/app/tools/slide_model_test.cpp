/*
 * Checks the autopilot's model of a sliding chair against the running game, and the shot planner
 * that has to reckon with pads. FollowSlide turns a start, a velocity and a list of pads into
 * straight legs, whose last end is the predicted resting place. The game tests install a small
 * level, start the scene and only then probe the track for its pads. One compares the prediction
 * with where the racer really stops, the other looks at the speed of a planned shot near a crate.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/tools/shot_planner.h"
#include "app/tools/slide_model.h"
#include "app/tools/track_probe.h"
#include "content/formats/level_file.h"
#include "content/scenes/run_content.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using engine::vec3;

// Needs a slide with at least one leg, as it reads the last one.
glm::vec3 EndOf(const tools::Slide& slide) {
    const tools::SlideLeg& last = slide.legs.back();
    return last.from + last.direction * last.length;
}

// The speed is hypot(3, 20), about 20.2, so the chair should slide about 10.1 units in a single
// leg.
TEST(SlideModel, WithoutPadsIsOneStraightLegOfHalfTheSpeed) {
    const tools::Slide slide = tools::FollowSlide({}, {0, 0.5f, -60}, {3, 0, 20});
    EXPECT_FALSE(slide.touchesPads);
    ASSERT_EQ(slide.legs.size(), 1u);
    EXPECT_NEAR(slide.legs[0].length, tools::ShotPlanner::SlideLength(std::hypot(3.0f, 20.0f)),
                0.5f);
}

struct SlideCase {
    const char* name;
    const char* pads;
    vec3 from;
    vec3 velocity;
};
// GoogleTest calls this to print a case, so a failure shows its name instead of the struct's raw
// bytes.
void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

// Puts the given pieces after a floor and two side walls. The fixed part ends in a comma, so pads
// must hold at least one piece, with commas between pieces and none at the end.
std::string Layout(const std::string& pads) {
    return R"({"name": "Pads", "pieces": [
        {"type": "floor", "x": [-6, 6], "z": [-75, 0]},
        {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 1.2}, )" +
           pads + "]}";
}

class SlideOverPads : public testing_support::GameHarness,
                      public testing::WithParamInterface<SlideCase> {};

// The autopilot's reckoning of a slide over pads ends where the game's racer comes to rest.
TEST_P(SlideOverPads, EndsWhereTheGamesRacerStops) {
    const SlideCase& c = GetParam();
    // The layout has to be in place before the scene starts, so that the scene is built from it.
    content::PlayEveryLevelAs(content::ParseLevel(Layout(c.pads), "pads.json"));
    StartMainScene({{game::keys::level, 2}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    game::Player& racer = Racer();
    racer.transform().SetPosition(c.from);
    // The racer starts at rest with a known drag, so that the launch velocity set further down is
    // the only push it begins with.
    racer.rgBody->SetVelocity(vec3(0));
    racer.rgBody->drag = 2;
    Frames(2);
    const tools::TrackProbe probe(0, 0);
    const tools::Slide slide = tools::FollowSlide(probe.pads(), c.from, c.velocity);
    // Makes sure the case tests something: a slide that missed the pads would say nothing about
    // them.
    EXPECT_TRUE(slide.touchesPads);
    racer.rgBody->SetVelocity(c.velocity);
    Seconds(4);
    const vec3 predicted = EndOf(slide), actual = racer.transform().position();
    EXPECT_NEAR(predicted.x, actual.x, 0.5f);
    EXPECT_NEAR(predicted.z, actual.z, 0.5f);
}

// The starts and speeds are chosen so that the slide meets the pads. In AllThree a speed of 14
// would carry the chair about 7 units on plain floor, from -68 to -61; only the boost takes it on
// to the belt at -58.
INSTANTIATE_TEST_SUITE_P(
    Pads, SlideOverPads,
    testing::Values(SlideCase{"Boost",
                              R"({"type": "boost", "x": [-2, 2], "z": [-56, -53], "speed": 12})",
                              {0, 0.5f, -62},
                              {1, 0, 20}},
                    SlideCase{"Slick",
                              R"({"type": "slick", "x": [-6, 6], "z": [-58, -45], "drag": 0.4})",
                              {0, 0.5f, -62},
                              {-2, 0, 15}},
                    SlideCase{"Belt",
                              R"({"type": "conveyor", "x": [-3, 6], "z": [-56, -50], "drift": -3})",
                              {2, 0.5f, -60},
                              {0, 0, 10}},
                    SlideCase{"AllThree",
                              R"({"type": "boost", "x": [-2, 2], "z": [-66, -64], "speed": 8},)"
                              R"({"type": "conveyor", "x": [-6, 3], "z": [-58, -54], "drift": 2},)"
                              R"({"type": "slick", "x": [-6, 6], "z": [-52, -44], "drag": 0.5})",
                              {0, 0.5f, -68},
                              {0, 0, 14}}),
    [](const auto& info) { return std::string(info.param.name); });

class PlanOverPads : public testing_support::GameHarness {};

// Where a slide passes z, how fast the chair goes: each leg's speed falls by its drag per unit.
float SpeedAt(const tools::Slide& slide, float z) {
    // Finds the leg that covers z by turning the distance in z into a distance along the leg. With
    // a speed of 20, a drag of 2 and a leg straight along z, the speed 4 units on is 12.
    for (const tools::SlideLeg& leg : slide.legs) {
        const float along = (z - leg.from.z) / leg.direction.z;
        if (along >= 0 && along <= leg.length)
            return leg.speed - leg.drag * along;
    }
    // No leg reaches z, so the chair has stopped before it.
    return 0;
}

// A boost before a crate: a full launch, which on plain floor would stop just short of the crate,
// is kicked into it. The planner reckons the kick and pulls less, so that the chair reaches the
// crate, if at all, only gently.
TEST_F(PlanOverPads, ReckonsTheBoostsKickBeforeACrate) {
    // A full launch at 50 slides about 25 units, from -62 to -37, just short of the crate's near
    // face at -36. The boost in between adds the speed that would carry it in.
    content::PlayEveryLevelAs(content::ParseLevel(
        Layout(R"({"type": "boost", "x": [-3, 3], "z": [-58, -55], "speed": 20},)"
               R"({"type": "block", "x": [-6, 6], "z": [-36, -35], "height": 1})"),
        "boost.json"));
    StartMainScene({{game::keys::level, 2}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    const tools::TrackProbe probe(0, 0);
    const tools::ShotPlanner planner(probe, 50, -8);
    const glm::vec3 from{0, 0.5f, -62};
    const tools::Shot shot = planner.Plan(from);
    // The angle is in degrees from straight down the track: 0 gives pure z, and a positive angle
    // turns towards positive x.
    const float r = glm::radians(shot.angle);
    const glm::vec3 velocity = glm::vec3(std::sin(r), 0, std::cos(r)) * shot.power * 50.0f;
    const tools::Slide slide = tools::FollowSlide(probe.pads(), from, velocity);
    EXPECT_LT(shot.power, 1.0f);
    // Without a least gain, a planner that hardly moved the chair would pass the other two checks.
    EXPECT_GE(shot.gain, 20.0f) << "a timid creep";
    // Measured half a unit before the crate's face. A slide that ends earlier gives 0 and passes.
    EXPECT_LT(SpeedAt(slide, -36.5f), 6.0f) << "into the crate at speed";
}

}  // namespace
