/*
 * Checks the outline drawn from a layout's pieces, and how points and walls are judged against it.
 * The tests share one small layout whose floor narrows from 12 wide to 7 between z -46 and -30,
 * with walls outside and on the track.
 */
#include <gtest/gtest.h>

#include "content/formats/track_outline.h"

namespace {

// A track whose middle stretch has only a lane down the centre: pits either side of it.
content::LevelLayout SidePits() {
    // The order of the pieces matters: the last test picks the walls by index, 3 to 5, after the
    // three floors.
    return content::ParseLevel(
        R"({"name": "Side Pits", "pieces": [
        {"type": "floor", "x": [-6, 6], "z": [-75, -46]},
        {"type": "floor", "x": [-3.5, 3.5], "z": [-46, -30]},
        {"type": "floor", "x": [-6, 6], "z": [-30, 0]},
        {"type": "wall", "x": [6, 6.6], "z": [-75, 0.6], "height": 2.2},
        {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
        {"type": "wall", "x": [-2, 2], "z": [-27, -26], "height": 1.2}]})",
        "side-pits.json");
}

TEST(TrackOutlineTest, SpansTheTracksWidthAlongItsFloor) {
    const content::TrackOutline outline = content::OutlineOf(SidePits());
    // The walls don't widen the outline: they reach x 6.6 and z -75.6, yet it stops where the
    // floors do.
    EXPECT_EQ(outline.x, glm::vec2(-6, 6));
    EXPECT_EQ(outline.z, glm::vec2(-75, 0));
}

struct SpotCase {
    const char* name;
    glm::vec2 at;
    bool pit;
};

class DroppedAt : public testing::TestWithParam<SpotCase> {};

TEST_P(DroppedAt, IsAPitOnlyWithinTheOutlineOffTheFloor) {
    EXPECT_EQ(content::IsPit(SidePits(), GetParam().at), GetParam().pit);
}

// At z -40 the floor spans x -3.5 to 3.5, so x 5 is a pit, being inside the outline's 6 but off
// the lane, while 3.5 itself still counts as floor. Points past the outline have no floor either,
// but are not pits.
INSTANTIATE_TEST_SUITE_P(Spots, DroppedAt,
                         testing::Values(SpotCase{"SidePit", {5, -40}, true},
                                         SpotCase{"OtherSidePit", {-4, -31}, true},
                                         SpotCase{"CentreLane", {0, -40}, false},
                                         SpotCase{"LaneEdge", {3.5f, -40}, false},
                                         SpotCase{"BeyondTheSideWall", {7.1f, -40}, false},
                                         SpotCase{"BehindTheStart", {0, -76}, false},
                                         SpotCase{"BehindTheFinish", {0, 0.8f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrackOutlineTest, TheWallsThatReachPastTheOutlineStandAtTheEdge) {
    const content::LevelLayout layout = SidePits();
    const content::TrackOutline outline = content::OutlineOf(layout);
    EXPECT_TRUE(content::StandsAtTheEdge(layout.pieces[3], outline));   // the side wall
    EXPECT_TRUE(content::StandsAtTheEdge(layout.pieces[4], outline));   // behind the start
    EXPECT_FALSE(content::StandsAtTheEdge(layout.pieces[5], outline));  // on the track
}

}  // namespace
