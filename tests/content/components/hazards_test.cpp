#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/formats/level_file.h"
#include "content/scenes/run_content.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using engine::vec3;

// Where the player's racer was, how fast it went and what drag it had, one fixed step after
// another.
struct Sample {
    vec3 at;
    vec3 velocity;
    float drag;
};
using Ride = std::vector<Sample>;

struct HazardCase {
    const char* name;
    const char* piece;  // alone on a wide walled track
    vec3 from;
    vec3 launch;  // a launch direction times its power rate; zero leaves the racer at rest
    double seconds;
    std::function<void(const Ride&)> check;
    const char* sound;  // the clip heard as the hazard acts
};
void PrintTo(const HazardCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Layout(const std::string& piece) {
    return R"({"name": "Lesson", "pieces": [
        {"type": "floor", "x": [-6, 6], "z": [-75, 0]},
        {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 1.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6}, )" +
           piece + "]}";
}

// The first sample at which the racer's centre is past this z, or the ride's end.
size_t FirstPast(const Ride& ride, float z) {
    for (size_t i = 0; i < ride.size(); ++i) {
        if (ride[i].at.z > z)
            return i;
    }
    return ride.size();
}

class Hazard : public testing_support::GameHarness,
               public testing::WithParamInterface<HazardCase> {};

// What each hazard does to a racer that meets it, on the game's own racer in the main scene:
// the level's racer launched (or left at rest) as a player would, every step of the ride seen.
TEST_P(Hazard, ActsOnTheRacer) {
    const HazardCase& c = GetParam();
    content::PlayEveryLevelAs(content::ParseLevel(Layout(c.piece), "lesson.json"));
    // Level 2: one bot, which waits on its grid until play is tapped.
    StartMainScene({{game::keys::level, 2}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    game::Player& racer = Racer();
    racer.transform().SetPosition(c.from);
    racer.rgBody->SetVelocity(vec3(0));
    Frames(1);
    if (c.launch != vec3(0))
        Manager().PlayerMove(glm::normalize(c.launch), glm::length(c.launch));
    Ride ride;
    for (int frame = 0; frame < static_cast<int>(c.seconds * 60); ++frame) {
        Frames(1);
        ride.push_back(
            {racer.transform().position(), racer.rgBody->velocity(), racer.rgBody->drag});
    }
    c.check(ride);
    bool heard = false;
    for (const auto& sound : Events("sound"))
        heard = heard || sound["clip"] == c.sound;
    EXPECT_TRUE(heard) << "no " << c.sound << " sound";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Hazard,
    testing::Values(
        // Up the track at 15 units a second onto a strip that adds 12.
        HazardCase{"BoostAddsSpeedUpTheTrack",
                   R"({"type": "boost", "x": [-2, 2], "z": [-50, -47], "speed": 12})",
                   {0, 0.5f, -56},
                   {0, 0, 0.3f},
                   1.5,
                   [](const Ride& ride) {
                       const size_t on = FirstPast(ride, -50);
                       ASSERT_LT(on + 1, ride.size());
                       const float before = ride[on - 1].velocity.z;
                       const float after = ride[on + 1].velocity.z;
                       EXPECT_GT(after - before, 10.0f) << before << " -> " << after;
                       EXPECT_NEAR(ride[on + 1].velocity.x, 0, 0.01f);
                   },
                   "boost"},
        // Launched over a patch of drag 0.3: the racer's drag of 2 is lowered while it is on,
        // and its own again once it has left.
        HazardCase{"SlickLowersTheDragAndGivesItBack",
                   R"({"type": "slick", "x": [-6, 6], "z": [-55, -45], "drag": 0.3})",
                   {0, 0.5f, -60},
                   {0, 0, 0.4f},
                   2.5,
                   [](const Ride& ride) {
                       const size_t on = FirstPast(ride, -54.5f);
                       const size_t off = FirstPast(ride, -44.5f);
                       ASSERT_LT(off, ride.size()) << "stopped on the patch";
                       EXPECT_FLOAT_EQ(ride[on - 2].drag, 2.0f);
                       EXPECT_FLOAT_EQ(ride[on + 1].drag, 0.3f);
                       EXPECT_FLOAT_EQ(ride[off + 1].drag, 2.0f);
                       // On plain floor a launch at 20 slides 10 units; this one got past the
                       // patch's end 15 units on.
                       EXPECT_GT(ride.back().at.z, -44.0f);
                   },
                   "slick"},
        // The racer's first launch, from rest on the patch: its template's drag of 1 gives way
        // to the patch's, the stop a frame later sets its own 2, which the patch keeps low and
        // gives back as the racer leaves.
        HazardCase{"SlickKeepsTheDragTheRacerSetsItselfForItsExit",
                   R"({"type": "slick", "x": [-6, 6], "z": [-62, -50], "drag": 0.3})",
                   {0, 0.5f, -60},
                   {0, 0, 0.3f},
                   2.0,
                   [](const Ride& ride) {
                       const size_t off = FirstPast(ride, -50);
                       ASSERT_LT(off + 2, ride.size()) << "stopped on the patch";
                       for (size_t i = 2; i < off; ++i)
                           EXPECT_FLOAT_EQ(ride[i].drag, 0.3f) << "frame " << i;
                       EXPECT_FLOAT_EQ(ride[off + 2].drag, 2.0f);
                   },
                   "slick"},
        // Left at rest on a belt drifting 3 units a second towards -x.
        HazardCase{"ConveyorDriftsARacerAtRestSideways",
                   R"({"type": "conveyor", "x": [-6, 6], "z": [-52, -48], "drift": -3})",
                   {0, 0.5f, -50},
                   {0, 0, 0},
                   1.0,
                   [](const Ride& ride) {
                       EXPECT_NEAR(ride.back().velocity.x, -3.0f, 0.05f);
                       EXPECT_NEAR(ride.back().velocity.z, 0.0f, 0.05f);
                       EXPECT_LT(ride.back().at.x, -2.2f);
                       EXPECT_GT(ride.back().at.x, -3.0f);
                   },
                   "conveyor"},
        // Straight up the track into a bumper's face, slowed to about 6 units a second by then:
        // thrown straight back, at the bumper's strength of 14.
        HazardCase{"BumperThrowsARacerBackAlongItsNormal",
                   R"({"type": "bumper", "at": [0, -50], "radius": 0.8, "strength": 14})",
                   {0, 0.5f, -56},
                   {0, 0, 0.3f},
                   0.8,
                   [](const Ride& ride) {
                       size_t back = 0;
                       while (back < ride.size() && ride[back].velocity.z >= 0)
                           ++back;
                       ASSERT_LT(back, ride.size()) << "never bounced";
                       EXPECT_LT(ride[back].velocity.z, -13.0f);
                       EXPECT_NEAR(ride[back].velocity.x, 0, 0.05f);
                   },
                   "bumper"},
        // Hit off centre, the racer leaves along the normal at its point of contact: sideways
        // as well as back.
        HazardCase{"BumperThrowsAnOffCentreRacerAside",
                   R"({"type": "bumper", "at": [0.6, -50], "radius": 0.8, "strength": 14})",
                   {0, 0.5f, -56},
                   {0, 0, 0.3f},
                   0.8,
                   [](const Ride& ride) {
                       size_t back = 0;
                       while (back < ride.size() && ride[back].velocity.z >= 0)
                           ++back;
                       ASSERT_LT(back, ride.size()) << "never bounced";
                       EXPECT_LT(ride[back].velocity.x, -5.0f);
                       EXPECT_GT(glm::length(ride[back].velocity), 13.0f);
                   },
                   "bumper"},
        // A racer waiting beside an arm's pivot is swept away as the arm comes round.
        HazardCase{"ArmSweepsARacerInItsWay",
                   R"({"type": "arm", "at": [-5.5, -50], "length": 5, "height": 0.8,)"
                   R"( "angle": 90, "swing": 40, "period": 2})",
                   {-3, 0.5f, -48},
                   {0, 0, 0},
                   1.0,
                   [](const Ride& ride) {
                       float fastest = 0;
                       for (const Sample& s : ride)
                           fastest = std::max(fastest, glm::length(s.velocity));
                       EXPECT_GT(fastest, 2.0f);
                       EXPECT_GT(ride.back().at.z, -48.0f);
                   },
                   "arm"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BotReadCase {
    const char* name;
    const char* piece;  // straight ahead of the bot
    bool steersRound;
};
void PrintTo(const BotReadCase& c, std::ostream* out) {
    *out << c.name;
}

class BotRead : public testing_support::GameHarness,
                public testing::WithParamInterface<BotReadCase> {};

// A bot's probe up the track meets what stands in the way on the traps' layer: it steers round
// a bumper or an arm, and launches straight over a pad, which it rides.
TEST_P(BotRead, SteersRoundWhatStandsInTheWayAndRidesThePads) {
    const BotReadCase& c = GetParam();
    content::PlayEveryLevelAs(content::ParseLevel(Layout(c.piece), "ahead.json"));
    StartMainScene({{game::keys::level, 2}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    ASSERT_EQ(Manager().ListBOT.size(), 1u);
    game::PlayerBOT& bot = *Manager().ListBOT[0];
    bot.transform().SetPosition({0, 0.5f, -60});
    Tap("PlayButton");
    auto firstLaunch = [&]() -> std::optional<engine::Json> {
        for (const auto& launch : Events("launch")) {
            if (launch["racer"] == bot.traceName)
                return launch;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(RunUntil([&] { return firstLaunch().has_value(); }, 4));
    EXPECT_EQ((*firstLaunch())["vx"].get<float>() != 0.0f, c.steersRound) << firstLaunch()->dump();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BotRead,
    testing::Values(
        BotReadCase{"Bumper",
                    R"({"type": "bumper", "at": [0, -50], "radius": 0.8, "strength": 12})", true},
        BotReadCase{"Arm",
                    R"({"type": "arm", "at": [-5.5, -50], "length": 6, "height": 0.8,)"
                    R"( "angle": 90, "swing": 10, "period": 3})",
                    true},
        BotReadCase{"Boost", R"({"type": "boost", "x": [-2, 2], "z": [-54, -50], "speed": 10})",
                    false},
        BotReadCase{"Slick", R"({"type": "slick", "x": [-6, 6], "z": [-56, -46], "drag": 0.4})",
                    false},
        BotReadCase{"Conveyor",
                    R"({"type": "conveyor", "x": [-6, 6], "z": [-55, -51], "drift": 3})", false}),
    [](const auto& info) { return std::string(info.param.name); });

class HazardSound : public testing_support::GameHarness {};

// The hazards play through the game's one sound source: a player who turned the sound off hears
// none of them either.
TEST_F(HazardSound, FollowsTheSoundSetting) {
    content::PlayEveryLevelAs(content::ParseLevel(
        Layout(R"({"type": "boost", "x": [-2, 2], "z": [-50, -47], "speed": 12})"), "boost.json"));
    StartMainScene({{game::keys::level, 2}, {game::keys::mute, 0}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Racer().transform().SetPosition({0, 0.5f, -56});
    Frames(1);
    Manager().PlayerMove({0, 0, 1}, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return Racer().transform().position().z > -47; }, 2));
    Frames(2);
    std::vector<engine::Json> boosts;
    for (const auto& sound : Events("sound")) {
        if (sound["clip"] == "boost")
            boosts.push_back(sound);
    }
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0]["muted"], true);
}

}  // namespace
