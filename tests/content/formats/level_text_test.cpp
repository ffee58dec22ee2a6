/*
 * Checks that level layouts survive being written as text and parsed back, and pins the exact text
 * for one layout built by hand. The round trip runs over the layouts in the default level folder
 * and mostly compares text with text; the fixed case also catches a change of format that reads
 * back equally well.
 */
#include <gtest/gtest.h>

#include "content/formats/level_text.h"

namespace {

// Every shipped layout written out reads back to the same pieces, so a generated file says
// exactly what was planned.
TEST(LevelText, ReadsBackAsTheSameLayout) {
    for (const content::LevelLayout& layout : content::LoadLevels(content::DefaultLevelFolder())) {
        const std::string text = content::LevelText(layout);
        const content::LevelLayout again = content::ParseLevel(text, "again.json");
        EXPECT_EQ(again.name, layout.name);
        EXPECT_EQ(again.generated.has_value(), layout.generated.has_value());
        // Writing the parsed copy again compares the written fields without comparing floats,
        // which may differ after rounding.
        EXPECT_EQ(content::LevelText(again), text) << layout.source;
        ASSERT_EQ(again.pieces.size(), layout.pieces.size()) << layout.source;
    }
}

TEST(LevelText, WritesOnePieceALineInTwoDecimals) {
    content::LevelLayout layout;
    layout.name = R"(Say "Hi")";
    layout.generated = content::LevelOrigin{4, 77};
    content::LevelPiece floor;
    floor.x = {-6, 6};
    floor.z = {-75, 0};
    content::LevelPiece mover;
    mover.kind = content::LevelPiece::Kind::Mover;
    // Shows the rounding: -1.005 is written as -1 and a third as 0.33, with no trailing zeros.
    mover.x = {-1.005f, 1.0f / 3};
    mover.z = {-40, -38.5f};
    mover.height = 1;
    mover.axis = 2;
    mover.travel = 4.25f;
    // Rounds to zero from below, and must come out as 0, not -0.
    mover.period = -0.0001f;
    layout.pieces = {floor, mover};
    EXPECT_EQ(content::LevelText(layout),
              "{\n"
              "  \"name\": \"Say \\\"Hi\\\"\",\n"
              "  \"generated\": {\"tier\": 4, \"seed\": 77},\n"
              "  \"pieces\": [\n"
              "    {\"type\": \"floor\", \"x\": [-6, 6], \"z\": [-75, 0]},\n"
              "    {\"type\": \"mover\", \"x\": [-1, 0.33], \"z\": [-40, -38.5], \"height\": 1, "
              "\"axis\": \"z\", \"travel\": 4.25, \"period\": 0}\n"
              "  ]\n"
              "}\n");
}

}  // namespace
