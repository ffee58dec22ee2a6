/*
 * Checks the point list of a LineRenderer: its starting size, its bounds checks and what survives
 * a change of count.
 */
#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class LineTest : public testing_support::WorldTest {
protected:
    // Initialised after the WorldTest base is built, so each test gets a fresh line on its own
    // object.
    LineRenderer& line = CreateGameObject("PowerLine").AddComponent<LineRenderer>();
};

TEST_F(LineTest, StartsWithTwoPointsThatKeepWhatIsSet) {
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(0), glm::vec3(0));
    line.SetPosition(0, {1, 0.5f, -60});
    line.SetPosition(1, {2, 0.5f, -48});
    EXPECT_EQ(line.GetPosition(0), glm::vec3(1, 0.5f, -60));
    EXPECT_EQ(line.GetPosition(1), glm::vec3(2, 0.5f, -48));
}

TEST_F(LineTest, PointsOutsideTheCountAreRefusedWithTheObjectNamed) {
    // Valid indices are 0 to count - 1: with two points, -1 lies below, 2 is the first one past
    // the end and 7 is well beyond.
    for (int bad : {-1, 2, 7}) {
        EXPECT_THROW(line.SetPosition(bad, {}), std::out_of_range) << bad;
        EXPECT_THROW(line.GetPosition(bad), std::out_of_range) << bad;
    }
    try {
        line.GetPosition(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("PowerLine"), std::string::npos) << e.what();
    }
    EXPECT_THROW(line.SetPositionCount(-1), std::out_of_range);
}

TEST_F(LineTest, ChangingTheCountKeepsTheFirstPoints) {
    line.SetPosition(1, {0, 0, 5});
    line.SetPositionCount(4);
    EXPECT_EQ(line.GetPosition(1), glm::vec3(0, 0, 5));
    // Points added by growing from 2 to 4 start at the origin.
    EXPECT_EQ(line.GetPosition(3), glm::vec3(0));
    line.SetPositionCount(1);
    EXPECT_EQ(line.positionCount(), 1);
    // Shrinking drops point 1, so its old index is refused again.
    EXPECT_THROW(line.GetPosition(1), std::out_of_range);
}

}  // namespace
