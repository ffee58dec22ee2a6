#include <gtest/gtest.h>

#include <vector>

#include "app/tools/still_watch.h"

namespace {

struct Sighting {
    double at;  // seconds into the race
    glm::vec3 where;
};

struct StillCase {
    const char* name;
    std::vector<Sighting> way;
    int stoodStill;
};

class StandingStill : public testing::TestWithParam<StillCase> {};

// A bot relaunches every second or two: one that stays within a unit of one spot for more than
// five seconds short of the finish is wedged.
TEST_P(StandingStill, CountsABotThatStaysPutForMoreThanFiveSeconds) {
    tools::StillWatch watch;
    for (const Sighting& s : GetParam().way)
        watch.See("bot0", s.where, s.at);
    EXPECT_EQ(watch.StoodStill(), GetParam().stoodStill);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StandingStill,
    testing::Values(
        StillCase{"MovesOn", {{0, {3, 0.5f, -68}}, {3, {3, 0.5f, -60}}, {6, {2, 0.5f, -50}}}, 0},
        StillCase{"WedgedForLonger",
                  {{0, {5.4f, 0.5f, -43}}, {2, {5.5f, 0.5f, -43.2f}}, {5.1, {5.3f, 0.5f, -42.8f}}},
                  1},
        StillCase{"NotQuiteFiveSeconds", {{0, {5.4f, 0.5f, -43}}, {4.9, {5.4f, 0.5f, -43}}}, 0},
        // Rocking to and fro a little is still standing still.
        StillCase{"Rocking",
                  {{0, {0, 0.5f, -30}},
                   {2, {0.9f, 0.5f, -30}},
                   {4, {-0.3f, 0.5f, -30.4f}},
                   {6, {0.5f, 0.5f, -29.5f}}},
                  1},
        // Moving off and stopping again starts the count again.
        StillCase{
            "StopsTwiceBriefly",
            {{0, {0, 0.5f, -30}}, {4, {0, 0.5f, -30}}, {4.5, {0, 0.5f, -26}}, {9, {0, 0.5f, -26}}},
            0},
        StillCase{"WaitingInTheFinish", {{0, {0, 0.5f, -6}}, {8, {0, 0.5f, -6}}}, 0}),
    [](const testing::TestParamInfo<StillCase>& info) { return info.param.name; });

TEST(StillWatch, CountsEachBotOnce) {
    tools::StillWatch watch;
    for (double t : {0.0, 6.0, 12.0}) {
        watch.See("bot0", {1, 0.5f, -40}, t);
        watch.See("bot1", {-1, 0.5f, -40}, t);
    }
    EXPECT_EQ(watch.StoodStill(), 2);
}

}  // namespace
