/*
 * Checks how level text becomes track pieces, which layouts are refused and in what words, and how
 * a folder of numbered files becomes the order of play. The parsing tests build their text in
 * memory, usually on the single floor kFloor, and pass it to content::ParseLevel with a file name
 * for its messages. The folder tests write real files and go through content::LoadLevels. Messages
 * from ParseLevel are compared whole, those from LoadLevels by how they begin.
 */
#include <gtest/gtest.h>

#include "content/formats/level_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using content::ContentError;

TEST(LevelFileTest, TheShippedLevelsLoadInPlayOrder) {
    auto levels = content::LoadLevels(content::DefaultLevelFolder());
    // A minimum, so levels can be added. ASSERT keeps levels[0] below from being read out of an
    // empty list.
    ASSERT_GE(levels.size(), 12u);
    EXPECT_EQ(levels[0].name, "First Slide");
    // The first level teaches: nothing on its track that moves, traps or lets a racer fall, only
    // walls and crates to steer round on one unbroken floor.
    int floors = 0;
    for (const auto& piece : levels[0].pieces) {
        // The comparison adds 1 for a floor and 0 for another kind.
        floors += piece.kind == content::LevelPiece::Kind::Floor;
        EXPECT_TRUE(piece.kind == content::LevelPiece::Kind::Floor ||
                    piece.kind == content::LevelPiece::Kind::Wall ||
                    piece.kind == content::LevelPiece::Kind::Block);
    }
    // Two or more floors could leave a gap between them, so the count has to be exactly one.
    EXPECT_EQ(floors, 1);
}

// Covers the track from end to end. Racers start towards z = -75 and the finish lies towards z =
// 0: a floor beginning at z = -50 leaves the player's start bare, as NoFloorUnderTheStart shows.
// With this floor first in the list, a piece put after it is pieces[1] in the messages.
const char* kFloor = R"({"type": "floor", "x": [-6, 6], "z": [-75, 0]})";

// `pieces` is a comma-separated run of JSON objects without the outer brackets. It is pasted in
// unchecked, so a case can put in whatever it wants refused.
std::string Level(const std::string& pieces) {
    return R"({"name": "Test", "pieces": [)" + pieces + "]}";
}

using Kind = content::LevelPiece::Kind;

// Beside the same pit at x 4..6, z -45..-35, pushes that leave a racer on the floor are fine.
TEST(LevelFileTest, TakesPushesThatStopShortOfAPit) {
    // Each push has a refused twin among the broken cases. The belt drifting right ends at x = 1,
    // 3 units short of the pit; ending at 2.5 it is refused. The second belt touches the pit's
    // edge at x = 4 but drifts left, away from it. The boost spans x 0..2, clear of the pit's
    // 4..6, while one at 3..5 overlaps it. The bumper stands at z = -60, 15 units before the pit
    // begins, where the refused one stands beside it at z = -40.
    EXPECT_NO_THROW(content::ParseLevel(
        Level(R"({"type": "floor", "x": [-6, 6], "z": [-75, -45]},)"
              R"({"type": "floor", "x": [-6, 4], "z": [-45, -35]},)"
              R"({"type": "floor", "x": [-6, 6], "z": [-35, 0]},)"
              R"({"type": "conveyor", "x": [-4, 1], "z": [-42, -39], "drift": 3},)"
              R"({"type": "conveyor", "x": [0, 4], "z": [-44, -41], "drift": -3},)"
              R"({"type": "boost", "x": [0, 2], "z": [-52, -50], "speed": 10},)"
              R"({"type": "bumper", "at": [-2, -60], "radius": 0.8, "strength": 10})"),
        "level.json"));
}

struct HazardCase {
    const char* name;
    const char* piece;
    // Kept outside `expected` because the fill lambdas do not set a kind; the test compares this
    // field instead of expected.kind.
    Kind kind;
    // What the piece's own fields read as; the others stay 0.
    content::LevelPiece expected;
};

class HazardPiece : public ::testing::TestWithParam<HazardCase> {};

TEST_P(HazardPiece, ReadsItsOwnFields) {
    const HazardCase& c = GetParam();
    // The floor goes first because a level without one under the start is refused; the piece being
    // tested is therefore pieces[1].
    content::LevelLayout level =
        content::ParseLevel(Level(std::string(kFloor) + ", " + c.piece), "level.json");
    ASSERT_EQ(level.pieces.size(), 2u);
    const content::LevelPiece& p = level.pieces[1];
    const content::LevelPiece& e = c.expected;
    EXPECT_EQ(p.kind, c.kind);
    // Boost, slick and conveyor count as pads; bumper and arm must not.
    EXPECT_EQ(p.IsPad(),
              c.kind == Kind::Boost || c.kind == Kind::Slick || c.kind == Kind::Conveyor);
    // Every field is compared, not just those the piece has, so a number read into the wrong field
    // shows up. Positions here are whole or half numbers, which floats hold exactly; values such
    // as 0.4 and 0.8 need the tolerance of EXPECT_FLOAT_EQ.
    EXPECT_EQ(p.x, e.x);
    EXPECT_EQ(p.z, e.z);
    EXPECT_EQ(p.at, e.at);
    EXPECT_FLOAT_EQ(p.radius, e.radius);
    EXPECT_FLOAT_EQ(p.height, e.height);
    EXPECT_FLOAT_EQ(p.length, e.length);
    EXPECT_FLOAT_EQ(p.period, e.period);
    EXPECT_FLOAT_EQ(p.speed, e.speed);
    EXPECT_FLOAT_EQ(p.strength, e.strength);
    EXPECT_FLOAT_EQ(p.drag, e.drag);
    EXPECT_FLOAT_EQ(p.drift, e.drift);
    EXPECT_FLOAT_EQ(p.angle, e.angle);
    EXPECT_FLOAT_EQ(p.swing, e.swing);
}

// Starts from a default LevelPiece and lets `fill` set the fields that matter, so a case can build
// its expected piece within one expression. The `auto` parameter makes this a template, so each
// lambda is accepted as it is.
content::LevelPiece Expect(auto fill) {
    content::LevelPiece p;
    fill(p);
    return p;
}

// The numbers lie within the limits that the broken cases show from outside: strength 14 within 4
// to 40, drag 0.25 within 0.02 to 1.5, swing 40 within 5 to 90.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HazardPiece,
    ::testing::Values(
        // Right of x = 5, beyond the largest z: each coordinate has its own bounds.
        HazardCase{"Bumper",
                   R"({"type": "bumper", "at": [5.5, -40], "radius": 0.4, "strength": 14})",
                   Kind::Bumper, Expect([](auto& p) {
                       p.at = {5.5f, -40};
                       p.radius = 0.4f;
                       p.strength = 14;
                   })},
        HazardCase{"Boost", R"({"type": "boost", "x": [-2, 2], "z": [-50, -47], "speed": 12})",
                   Kind::Boost, Expect([](auto& p) {
                       p.x = {-2, 2};
                       p.z = {-50, -47};
                       p.speed = 12;
                   })},
        HazardCase{"Slick", R"({"type": "slick", "x": [-6, 6], "z": [-45, -35], "drag": 0.25})",
                   Kind::Slick, Expect([](auto& p) {
                       p.x = {-6, 6};
                       p.z = {-45, -35};
                       p.drag = 0.25f;
                   })},
        HazardCase{"ConveyorToTheLeft",
                   R"({"type": "conveyor", "x": [-6, 6], "z": [-40, -37], "drift": -4})",
                   Kind::Conveyor, Expect([](auto& p) {
                       p.x = {-6, 6};
                       p.z = {-40, -37};
                       // The sign has to survive reading, since it gives the direction. The least
                       // drift of 0.5 applies to its size, so -4 is accepted.
                       p.drift = -4;
                   })},
        HazardCase{"Arm",
                   R"({"type": "arm", "at": [-5, -30], "length": 4.5, "height": 0.8,)"
                   R"( "angle": 90, "swing": 40, "period": 3})",
                   Kind::Arm, Expect([](auto& p) {
                       p.at = {-5, -30};
                       p.length = 4.5f;
                       p.height = 0.8f;
                       // Angle and swing are kept in the file's own numbers, with no conversion on
                       // reading.
                       p.angle = 90;
                       p.swing = 40;
                       p.period = 3;
                   })}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    // The text of a whole file and not just its pieces, so a case can also spoil the outer object
    // or not be an object at all.
    std::string text;
    const char* message;
};

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, NamesTheFileThePieceAndTheProblem) {
    try {
        content::ParseLevel(GetParam().text, "level.json");
        FAIL() << "accepted a broken level";
    } catch (const ContentError& error) {
        // Wrapped in std::string so that the text is compared; two C strings would be compared by
        // address.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// A piece after kFloor is reported as pieces[1]; in the cases with three floors round a pit it is
// pieces[3]. BoostIntoAPit: the pad spans x 3..5 and ends at z = -50, the pit starts 5 units on at
// z = -45, and they share x 4..5. SpinnerOverTheSideWall: even half its length takes it from x = 4
// to 6.5, past the edge at 6. DeepButWithinTheLimit nests 60 lists in one object, 61 deep against
// a limit of 64, so the complaint is about the name instead.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevel,
    ::testing::Values(
        BrokenCase{"NotAnObject", "[1]", "level.json: must be a JSON object, but is [1] (array)"},
        BrokenCase{"NoName", R"({"pieces": []})", "level.json: \"name\" is missing"},
        BrokenCase{"NoPieces", R"({"name": "x", "pieces": []})",
                   "level.json: \"pieces\" must list at least the floor"},
        BrokenCase{"UnknownType", Level(R"({"type": "lava"})"),
                   "level.json: pieces[0]: \"type\" is \"lava\" (string), which is not one of: "
                   "floor, wall, block, pillar, barrier, mover, spinner, bumper, boost, slick, "
                   "conveyor, arm"},
        BrokenCase{"BackwardsRange", Level(R"({"type": "floor", "x": [6, -6], "z": [-75, 0]})"),
                   "level.json: pieces[0]: \"x\" must run from a smaller to a larger number"},
        BrokenCase{"OffTheField", Level(R"({"type": "floor", "x": [-6, 60], "z": [-75, 0]})"),
                   "level.json: pieces[0]: \"x\" has 60 (number) at position 1; each number must "
                   "lie within -10 to 10"},
        BrokenCase{
            "NoHeight",
            Level(std::string(kFloor) + R"(, {"type": "block", "x": [0, 1], "z": [-30, -29]})"),
            "level.json: pieces[1]: \"height\" is missing"},
        BrokenCase{"NoFloorUnderTheStart",
                   Level(R"({"type": "floor", "x": [-6, 6], "z": [-50, 0]})"),
                   "level.json: there is no floor under the player's start"},
        BrokenCase{"BlockOnTheGrid",
                   Level(std::string(kFloor) +
                         R"(, {"type": "block", "x": [2, 4], "z": [-69, -67], "height": 1})"),
                   "level.json: pieces[1] (block) stands on the second bot's start"},
        BrokenCase{
            "SpinnerSweepsTheFinish",
            Level(std::string(kFloor) +
                  R"(, {"type": "spinner", "at": [0, -6], "length": 6, "height": 1, "speed": 90})"),
            "level.json: pieces[1] (spinner) stands on the finish's resting point"},
        BrokenCase{"MisspeltField",
                   Level(std::string(kFloor) + R"(, {"type": "wall", "x": [-7, -6], "z": [-75, 0],)"
                                               R"( "height": 1, "heigth": 9})"),
                   "level.json: pieces[1]: \"heigth\" is not a field this entry uses (did you "
                   "mean \"height\"?)"},
        BrokenCase{"FieldOfAnotherKind",
                   Level(R"({"type": "floor", "x": [-6, 6], "z": [-75, 0], "height": 2})"),
                   "level.json: pieces[0]: \"height\" is not a field this entry uses"},
        BrokenCase{"UnknownTopField",
                   R"({"name": "x", "author": "me", "pieces": [)" + std::string(kFloor) + "]}",
                   "level.json: \"author\" is not a field this entry uses"},
        BrokenCase{"NumberTooLarge",
                   Level(std::string(kFloor) + R"(, {"type": "wall", "x": [-7, -6], "z": [-75, 0],)"
                                               R"( "height": 1e999})"),
                   "level.json: [json.exception.out_of_range.406] number overflow parsing "
                   "'1e999'"},
        BrokenCase{"TooManyPieces",
                   Level(std::string(kFloor) +
                         [] {
                             std::string walls;
                             // With the floor in front, 1000 walls make 1001 pieces, one more than
                             // allowed.
                             for (int i = 0; i < 1000; ++i)
                                 walls += R"(, {"type": "wall", "x": [-6.6, -6], "z": [-75, 0],)"
                                          R"( "height": 1.2})";
                             return walls;
                         }()),
                   "level.json: \"pieces\" lists 1001 pieces, but a level holds at most 1000"},
        BrokenCase{"NestedTooDeep", std::string(100000, '[') + std::string(100000, ']'),
                   "level.json: nests lists and objects more than 64 deep"},
        BrokenCase{"DeepButWithinTheLimit",
                   R"({"name": )" + std::string(60, '[') + std::string(60, ']') + "}",
                   "level.json: \"name\" must be text, but is [[[[[...]]]]] (array)"},
        BrokenCase{"BlockAsTheBackWall",
                   Level(std::string(kFloor) +
                         R"(, {"type": "block", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6})"),
                   "level.json: pieces[1] (block) stands in the finish or behind it, where only "
                   "floor and walls may stand"},
        BrokenCase{"MoverIntoTheSideWall",
                   Level(std::string(kFloor) +
                         R"(, {"type": "mover", "x": [-4, -1], "z": [-50, -48], "height": 1,)"
                         R"( "axis": "x", "travel": 5, "period": 2})"),
                   "level.json: pieces[1] (mover) moves beyond the track's edge, where it would "
                   "push racers through the wall"},
        BrokenCase{"SpinnerOverTheSideWall",
                   Level(std::string(kFloor) + R"(, {"type": "spinner", "at": [4, -40],)"
                                               R"( "length": 5, "height": 1, "speed": 90})"),
                   "level.json: pieces[1] (spinner) moves beyond the track's edge, where it would "
                   "push racers through the wall"},
        BrokenCase{
            "BarrierBeforeTheFinishLine",
            Level(std::string(kFloor) +
                  R"(, {"type": "barrier", "x": [-6, 6], "z": [-22, -21.4], "height": 0.35})"),
            "level.json: pieces[1] (barrier) starts within 21 units of the finish, where "
            "bots are too slow to get over it"},
        BrokenCase{"PillarBeyondTheBackWall",
                   Level(std::string(kFloor) +
                         R"(, {"type": "pillar", "at": [0, 8], "radius": 0.5, "height": 1})"),
                   "level.json: pieces[1]: \"at\" puts the piece off the track along z"},
        BrokenCase{"PillarBesideTheTrack",
                   Level(std::string(kFloor) +
                         R"(, {"type": "pillar", "at": [12, -30], "radius": 0.5, "height": 1})"),
                   "level.json: pieces[1]: \"at\" has 12 (number) at position 0; each number "
                   "must lie within -80 to 10"},
        BrokenCase{"BumperTooWeak",
                   Level(std::string(kFloor) + R"(, {"type": "bumper", "at": [0, -40],)"
                                               R"( "radius": 0.8, "strength": 1})"),
                   "level.json: pieces[1]: \"strength\" is 1, outside 4 to 40"},
        BrokenCase{"BumperOnTheGrid",
                   Level(std::string(kFloor) + R"(, {"type": "bumper", "at": [0, -66.5],)"
                                               R"( "radius": 0.8, "strength": 12})"),
                   "level.json: pieces[1] (bumper) stands on the player's start"},
        BrokenCase{
            "BoostWithoutSpeed",
            Level(std::string(kFloor) + R"(, {"type": "boost", "x": [-2, 2], "z": [-50, -47]})"),
            "level.json: pieces[1]: \"speed\" is missing"},
        BrokenCase{"BoostInTheFinish",
                   Level(std::string(kFloor) +
                         R"(, {"type": "boost", "x": [-2, 2], "z": [-10, -6], "speed": 10})"),
                   "level.json: pieces[1] (boost) stands in the finish or behind it, where only "
                   "floor and walls may stand"},
        BrokenCase{"SlickWithMoreDragThanARacer",
                   Level(std::string(kFloor) +
                         R"(, {"type": "slick", "x": [-2, 2], "z": [-50, -44], "drag": 3})"),
                   "level.json: pieces[1]: \"drag\" is 3, outside 0.02 to 1.5"},
        BrokenCase{"SlickTooNarrowToRead",
                   Level(std::string(kFloor) +
                         R"(, {"type": "slick", "x": [-2, -1.5], "z": [-50, -44], "drag": 0.3})"),
                   "level.json: pieces[1]: \"x\" must span at least 1 unit, so the pad reads as "
                   "one"},
        BrokenCase{"ConveyorStandingStill",
                   Level(std::string(kFloor) +
                         R"(, {"type": "conveyor", "x": [-6, 6], "z": [-40, -37], "drift": 0.2})"),
                   "level.json: pieces[1]: \"drift\" must be at least 0.5 units a second one way "
                   "or the other"},
        BrokenCase{"ConveyorOverAPit",
                   Level(R"({"type": "floor", "x": [-6, 6], "z": [-75, -40]},)"
                         R"({"type": "floor", "x": [-6, 6], "z": [-36, 0]},)"
                         R"({"type": "conveyor", "x": [-6, 6], "z": [-42, -38], "drift": 3})"),
                   "level.json: pieces[2] (conveyor) lies partly off the floor, where it would "
                   "look like floor over a pit"},
        // A pit at x 4..6, z -45..-35 beside the track's right edge.
        BrokenCase{"ConveyorDriftingIntoAPit",
                   Level(R"({"type": "floor", "x": [-6, 6], "z": [-75, -45]},)"
                         R"({"type": "floor", "x": [-6, 4], "z": [-45, -35]},)"
                         R"({"type": "floor", "x": [-6, 6], "z": [-35, 0]},)"
                         R"({"type": "conveyor", "x": [-4, 2.5], "z": [-42, -39], "drift": 3})"),
                   "level.json: pieces[3] (conveyor) drifts racers off its end into a pit, and no "
                   "brake holds a racer on a belt"},
        BrokenCase{"BoostIntoAPit",
                   Level(R"({"type": "floor", "x": [-6, 6], "z": [-75, -45]},)"
                         R"({"type": "floor", "x": [-6, 4], "z": [-45, -35]},)"
                         R"({"type": "floor", "x": [-6, 6], "z": [-35, 0]},)"
                         R"({"type": "boost", "x": [3, 5], "z": [-52, -50], "speed": 10})"),
                   "level.json: pieces[3] (boost) kicks racers into a pit ahead of it"},
        BrokenCase{"BumperBesideAPit",
                   Level(R"({"type": "floor", "x": [-6, 6], "z": [-75, -45]},)"
                         R"({"type": "floor", "x": [-6, 4], "z": [-45, -35]},)"
                         R"({"type": "floor", "x": [-6, 6], "z": [-35, 0]},)"
                         R"({"type": "bumper", "at": [0, -40], "radius": 0.8, "strength": 10})"),
                   "level.json: pieces[3] (bumper) throws racers into a pit beside it"},
        BrokenCase{"ConveyorWithAHeight",
                   Level(std::string(kFloor) + R"(, {"type": "conveyor", "x": [-6, 6],)"
                                               R"( "z": [-40, -37], "drift": 3, "height": 1})"),
                   "level.json: pieces[1]: \"height\" is not a field this entry uses"},
        BrokenCase{"ArmSwingingIntoTheWall",
                   Level(std::string(kFloor) + R"(, {"type": "arm", "at": [-5.5, -40],)"
                                               R"( "length": 5, "height": 1, "angle": -90,)"
                                               R"( "swing": 80, "period": 3})"),
                   "level.json: pieces[1] (arm) moves beyond the track's edge, where it would "
                   "push racers through the wall"},
        BrokenCase{"ArmSwingingTooFar",
                   Level(std::string(kFloor) + R"(, {"type": "arm", "at": [-5.5, -40],)"
                                               R"( "length": 5, "height": 1, "angle": 90,)"
                                               R"( "swing": 120, "period": 3})"),
                   "level.json: pieces[1]: \"swing\" is 120, outside 5 to 90"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFileTest, ALevelOfAsManyPiecesAsAllowedLoads) {
    std::string pieces = kFloor;
    // Counts from 1 because the floor is already a piece: 999 pillars bring the level to exactly
    // 1000. They all stand on one spot, which is accepted, and that spot is clear of the starts
    // and the finish.
    for (size_t i = 1; i < content::kMaxLevelPieces; ++i)
        pieces += R"(, {"type": "pillar", "at": [-5, -40], "height": 1, "radius": 0.2})";
    EXPECT_EQ(content::ParseLevel(Level(pieces), "level.json").pieces.size(),
              content::kMaxLevelPieces);
}

TEST(LevelFileTest, LevelFilesAreNumberedInAtLeastTwoDigits) {
    // The pairs sit where the number of digits changes: 9 becomes "09", 10 needs no zero, and 100
    // and 1234 simply grow longer.
    for (const auto& [number, name] :
         {std::pair{1, "level01.json"}, std::pair{9, "level09.json"}, std::pair{10, "level10.json"},
          std::pair{99, "level99.json"}, std::pair{100, "level100.json"},
          std::pair{1234, "level1234.json"}}) {
        EXPECT_EQ(content::LevelFileName(number), name);
        // Reading the name back must give the same number, so the two functions have to change
        // together.
        EXPECT_EQ(content::LevelFileNumber(name), number) << name;
    }
    // Near misses, each giving no number. "level1" lacks its zero, "level001" and "level010" have
    // one too many, and "level00" would be level 0, while numbering starts at 1. The row of twenty
    // nines is too large even for an unsigned 64-bit integer and must be turned down, not wrapped
    // round or thrown on.
    for (const char* other :
         {"level1.json", "level001.json", "level010.json", "level00.json", "level-1.json",
          "level+1.json", "level.json", "level 1.json", "level01.json.json", "Level01.json",
          "levels01.json", "level99999999999999999999.json", "level1a.json", "notes.json"}) {
        EXPECT_FALSE(content::LevelFileNumber(other)) << other;
    }
}

// A folder of level files in a scratch folder, each a small valid level named after its file.
class LevelFolder : public testing::Test {
protected:
    // Runs after a failed test too. remove_all on a path that does not exist does nothing, so a
    // test need not have written a file.
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& fileName) {
        // Does nothing when the folder is already there, so each call can repeat it.
        std::filesystem::create_directories(folder);
        // Using the file name as the level's name lets a test tell which file a loaded level came
        // from.
        std::ofstream(folder / fileName)
            << R"({"name": ")" << fileName << R"(", "pieces": [)" << kFloor << "]}";
    }
    // Gives the message of the refusal, or "accepted" if the folder loads. That word cannot pass
    // for a refusal, as the expected texts begin with the folder's path. An exception of another
    // type is not caught and fails the test.
    std::string Refusal() {
        try {
            content::LoadLevels(folder);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "accepted";
    }

    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the path, which is why TearDown empties it. Nothing is created
    // here; that is left to Write or to the test.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("swivel-levels-" + std::to_string(::getpid()));
};

// Play order is the files' numbers, not their names' order: level100 comes after level99
// (and after level10, which sorts before it by name).
TEST_F(LevelFolder, ALevelPastNinetyNinePlaysInItsPlace) {
    for (int number = 1; number <= 100; ++number)
        Write(content::LevelFileName(number));
    // Not *.json, so not a level: notes and an editor's backups may lie beside them.
    std::ofstream(folder / "README.md") << "the levels";
    // Its extension is ".json~", not ".json". Taken for a level it would clash with level03.json
    // or make the count 101.
    std::ofstream(folder / "level03.json~") << "backup";
    const auto levels = content::LoadLevels(folder);
    ASSERT_EQ(levels.size(), 100u);
    // Level n must be at index n - 1. Sorted by name, level100.json would follow level10.json
    // directly and take index 10, where level11.json belongs.
    for (int number = 1; number <= 100; ++number)
        EXPECT_EQ(levels[number - 1].name, content::LevelFileName(number));
}

TEST_F(LevelFolder, AGapOrAStrayFileIsNamed) {
    struct Case {
        std::vector<std::string> files;
        std::string refusal;  // after the folder's path
    };
    // Each refusal names one file: with 1, 2 and 4 present, the missing 3 is named along with the
    // 4 that gives the gap away. level001.json stands for the same number as level01.json but is
    // refused for its spelling. The last case has no files at all, and its message follows the
    // folder's path directly.
    for (const Case& c : {
             Case{{"level01.json", "level02.json", "level04.json"},
                  "/level03.json: is missing, but level04.json comes after it"},
             Case{{"level02.json"}, "/level01.json: is missing, but level02.json comes after it"},
             Case{{"level01.json", "notes.json"},
                  "/notes.json: is not a level file; level files are numbered in play order, "
                  "level01.json, level02.json and on"},
             Case{{"level01.json", "level2.json"}, "/level2.json: is not a level file"},
             Case{{"level01.json", "level001.json"}, "/level001.json: is not a level file"},
             Case{{"level00.json", "level01.json"}, "/level00.json: is not a level file"},
             Case{{}, ": holds no level files (level01.json and on)"},
         }) {
        // The cases share one folder, so files of the case before must go first. The folder is
        // made again here because the case without files never calls Write, and it is meant to
        // test an empty folder, not a missing one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& file : c.files)
            Write(file);
        const std::string refusal = Refusal();
        // Only the beginning is compared, so several cases can stop at "is not a level file"
        // without repeating the advice that may follow.
        EXPECT_EQ(refusal.rfind(folder.string() + c.refusal, 0), 0u) << refusal;
    }
}

}  // namespace
