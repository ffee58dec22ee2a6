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
    ASSERT_GE(levels.size(), 12u);
    EXPECT_EQ(levels[0].name, "First Slide");
    // The first level teaches: nothing on its track that moves, traps or lets a racer fall, only
    // walls and crates to steer round on one unbroken floor.
    int floors = 0;
    for (const auto& piece : levels[0].pieces) {
        floors += piece.kind == content::LevelPiece::Kind::Floor;
        EXPECT_TRUE(piece.kind == content::LevelPiece::Kind::Floor ||
                    piece.kind == content::LevelPiece::Kind::Wall ||
                    piece.kind == content::LevelPiece::Kind::Block);
    }
    EXPECT_EQ(floors, 1);
}

const char* kFloor = R"({"type": "floor", "x": [-6, 6], "z": [-75, 0]})";

std::string Level(const std::string& pieces) {
    return R"({"name": "Test", "pieces": [)" + pieces + "]}";
}

struct BrokenCase {
    const char* name;
    std::string text;
    const char* message;
};

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, NamesTheFileThePieceAndTheProblem) {
    try {
        content::ParseLevel(GetParam().text, "level.json");
        FAIL() << "accepted a broken level";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLevel,
    ::testing::Values(
        BrokenCase{"NotAnObject", "[1]", "level.json: must be a JSON object, but is [1] (array)"},
        BrokenCase{"NoName", R"({"pieces": []})", "level.json: \"name\" is missing"},
        BrokenCase{"NoPieces", R"({"name": "x", "pieces": []})",
                   "level.json: \"pieces\" must list at least the floor"},
        BrokenCase{"UnknownType", Level(R"({"type": "lava"})"),
                   "level.json: pieces[0]: \"type\" is \"lava\" (string), which is not one of: "
                   "floor, wall, block, pillar, "
                   "barrier, mover, spinner"},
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
            "bots are too slow to get over it"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFileTest, ALevelOfAsManyPiecesAsAllowedLoads) {
    std::string pieces = kFloor;
    for (size_t i = 1; i < content::kMaxLevelPieces; ++i)
        pieces += R"(, {"type": "pillar", "at": [-5, -40], "height": 1, "radius": 0.2})";
    EXPECT_EQ(content::ParseLevel(Level(pieces), "level.json").pieces.size(),
              content::kMaxLevelPieces);
}

TEST(LevelFileTest, LevelFilesAreNumberedInAtLeastTwoDigits) {
    for (const auto& [number, name] :
         {std::pair{1, "level01.json"}, std::pair{9, "level09.json"}, std::pair{10, "level10.json"},
          std::pair{99, "level99.json"}, std::pair{100, "level100.json"},
          std::pair{1234, "level1234.json"}}) {
        EXPECT_EQ(content::LevelFileName(number), name);
        EXPECT_EQ(content::LevelFileNumber(name), number) << name;
    }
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
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& fileName) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / fileName)
            << R"({"name": ")" << fileName << R"(", "pieces": [)" << kFloor << "]}";
    }
    std::string Refusal() {
        try {
            content::LoadLevels(folder);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "accepted";
    }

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
    std::ofstream(folder / "level03.json~") << "backup";
    const auto levels = content::LoadLevels(folder);
    ASSERT_EQ(levels.size(), 100u);
    for (int number = 1; number <= 100; ++number)
        EXPECT_EQ(levels[number - 1].name, content::LevelFileName(number));
}

TEST_F(LevelFolder, AGapOrAStrayFileIsNamed) {
    struct Case {
        std::vector<std::string> files;
        std::string refusal;  // after the folder's path
    };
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
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& file : c.files)
            Write(file);
        const std::string refusal = Refusal();
        EXPECT_EQ(refusal.rfind(folder.string() + c.refusal, 0), 0u) << refusal;
    }
}

}  // namespace
