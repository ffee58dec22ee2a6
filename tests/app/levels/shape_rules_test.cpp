/*
 * Checks the rules a single layout must keep, from closed walls to a hazard being seen in time.
 * Layouts are built from JSON text on a plain track and given to `levels::FairnessBreaches`. A
 * table of layouts, each broken in one way, tests that exactly the expected rule is reported. Two
 * further tests cover what hand-made layouts are excused from and the levels in the default
 * folder.
 */
#include <gtest/gtest.h>

#include "app/levels/shape_rules.h"

namespace {

// A plain track: the floor, its walls at the sides, the back and behind the finish.
const char* kWalls = R"(
    {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
    {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6})";
// Ends in a comma because the walls follow it directly; a floor passed in its place must do the
// same.
const char* kFloor = R"({"type": "floor", "x": [-6, 6], "z": [-75, 0]},)";

// Joins floor, walls and extra pieces in that order. With the default floor and walls these are
// pieces 0 to 4, so the first extra one is `pieces[5]` in a breach's detail. `generated` also
// decides which rules apply, and it is on unless a case turns it off.
content::LevelLayout Layout(const std::string& pieces, bool generated = true,
                            const std::string& floor = kFloor, const std::string& walls = kWalls) {
    const std::string origin = generated ? R"("generated": {"tier": 3, "seed": 7},)" : "";
    return content::ParseLevel(R"({"name": "Test", )" + origin + R"( "pieces": [)" + floor + walls +
                                   (pieces.empty() ? "" : ", " + pieces) + "]}",
                               "test.json");
}

// One entry for each breach, so a rule broken twice is listed twice and fails a comparison with a
// single name.
std::vector<std::string> RulesBroken(const content::LevelLayout& layout) {
    std::vector<std::string> rules;
    for (const levels::Breach& b : levels::FairnessBreaches(layout))
        rules.push_back(b.rule);
    return rules;
}

struct BrokenCase {
    const char* name;
    content::LevelLayout layout;
    // The whole list expected, in order: a further breach fails the case as much as a missing one.
    std::vector<std::string> rules;
    const char* detail;  // a piece of the first breach's detail
};

class HandBroken : public testing::TestWithParam<BrokenCase> {};

// The rule names are compared in full, but the detail only by a part of its text. The check for an
// empty list has to come before `front()`, which needs an element.
TEST_P(HandBroken, SaysWhichRuleItBreaks) {
    const BrokenCase& c = GetParam();
    EXPECT_EQ(RulesBroken(c.layout), c.rules);
    const std::vector<levels::Breach> breaches = levels::FairnessBreaches(c.layout);
    ASSERT_FALSE(breaches.empty());
    EXPECT_NE(breaches.front().detail.find(c.detail), std::string::npos) << breaches.front().detail;
}

// The right wall comes in two parts, to z -40 and from z -36, and the rest is as in the plain
// track.
const char* kRightWallWithAGap = R"(
    {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
    {"type": "wall", "x": [6, 6.6], "z": [-75, -40], "height": 1.2},
    {"type": "wall", "x": [6, 6.6], "z": [-36, 0.6], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6})";

// The numbers behind some cases: the impassable row leaves 1 unit open where 1.6 are needed, and
// the narrow row 2 where a generated layout needs 3. The door's blocks leave 4 units, enough by
// themselves, but the mover travels across them. The floor strips leave two holes, z -48 to -44
// and -41 to -37, with 3 units of floor between. The pillar reaches its centre plus its radius,
// -15 + 0.6 = -14.4. The last function names each test after its case, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HandBroken,
    testing::Values(
        BrokenCase{"WallGap",
                   Layout("", false, kFloor, kRightWallWithAGap),
                   {"walls hold"},
                   "the right wall is open from z -40 to -36"},
        BrokenCase{"ImpassableRow",
                   Layout(R"({"type": "block", "x": [-6, -0.5], "z": [-40, -39], "height": 1},
                             {"type": "block", "x": [0.5, 6], "z": [-40, -39], "height": 1})",
                          false),
                   {"a way through"},
                   "no lane 1.6 units wide gets past z -40.8"},
        // A generated layout's lanes are a lane wide: 2 units is a chair's way but no lane.
        BrokenCase{"NarrowRow",
                   Layout(R"({"type": "block", "x": [-6, -1], "z": [-40, -39], "height": 1},
                             {"type": "block", "x": [1, 6], "z": [-40, -39], "height": 1})"),
                   {"a way through"},
                   "no lane 3 units wide"},
        BrokenCase{"DoorThatCloses",
                   Layout(R"({"type": "block", "x": [-6, -2], "z": [-40, -38.5], "height": 1},
                             {"type": "block", "x": [2, 6], "z": [-40, -38.5], "height": 1},
                             {"type": "mover", "x": [-1, 1], "z": [-40, -38.5], "height": 1,
                              "axis": "x", "travel": 2, "period": 3})"),
                   {"a way through"},
                   "while pieces[7] (mover) is in the way"},
        BrokenCase{"CrateOnTheFirstPull",
                   Layout(R"({"type": "block", "x": [-1, 1], "z": [-60, -59], "height": 1})"),
                   {"clear first pull"},
                   "pieces[5] (block) stands within 15 units ahead of the start grid"},
        BrokenCase{"PitWithNoRoomToBrake",
                   Layout("", true,
                          R"({"type": "floor", "x": [-6, 6], "z": [-75, -48]},
                             {"type": "floor", "x": [-6, -2], "z": [-48, -44]},
                             {"type": "floor", "x": [2, 6], "z": [-48, -44]},
                             {"type": "floor", "x": [-6, 6], "z": [-44, -41]},
                             {"type": "floor", "x": [-6, -2], "z": [-41, -37]},
                             {"type": "floor", "x": [2, 6], "z": [-41, -37]},
                             {"type": "floor", "x": [-6, 6], "z": [-37, 0]},)"),
                   {"room to brake"},
                   "has 3 units of floor before it"},
        BrokenCase{"PillarOnTheFinishStraight",
                   Layout(R"({"type": "pillar", "at": [0, -15], "radius": 0.6, "height": 2})"),
                   {"clean finish approach"},
                   "pieces[5] (pillar) reaches z -14.4, within 12 units of the finish"},
        BrokenCase{"BarrierBehindATallWall",
                   Layout(R"({"type": "wall", "x": [-3, 3], "z": [-45, -44.6], "height": 6},
                             {"type": "barrier", "x": [-2.5, 2.5], "z": [-44.3, -43.7],
                              "height": 0.35})"),
                   {"in view"},
                   "pieces[6] (barrier) is out of sight two pulls before a racer reaches it"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// Hand-made layouts are held to the walls and a chair's way, not to the generator's shapes.
TEST(ShapeRules, HoldHandMadeLayoutsOnlyToTheTrackRules) {
    // The same crate as in the case CrateOnTheFirstPull, but in a layout not marked as generated.
    // `ShapeBreaches` still finds it when called directly; `FairnessBreaches` is what leaves the
    // shape rules out for such a layout.
    const content::LevelLayout crateAhead =
        Layout(R"({"type": "block", "x": [-1, 1], "z": [-60, -59], "height": 1})", false);
    EXPECT_TRUE(levels::FairnessBreaches(crateAhead).empty());
    EXPECT_FALSE(levels::ShapeBreaches(crateAhead).empty());
    EXPECT_TRUE(levels::TrackBreaches(crateAhead).empty());
}

// Generated layouts in the folder are held to the shape rules as well, since `FairnessBreaches`
// applies both sets to them. `ADD_FAILURE` doesn't stop the loop, so one run lists every breach of
// every level with its source.
TEST(ShapeRules, ShippedLayoutsHoldTheTrackRules) {
    for (const content::LevelLayout& layout : content::LoadLevels(content::DefaultLevelFolder())) {
        for (const levels::Breach& b : levels::FairnessBreaches(layout))
            ADD_FAILURE() << layout.source << ": " << b.rule << ": " << b.detail;
    }
}

}  // namespace
