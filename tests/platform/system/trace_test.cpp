#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/world_fixture.h"

namespace {

class TraceClock : public testing_support::WorldTest {
protected:
    engine::Json Mark(const char* name) {
        world->trace().Emit(name);
        return world->trace().EventsNamed(name).back();
    }
};

// "rt" is the wall clock since the process started: it moves while the game's clocks stand
// still, and does not follow game time when frames run faster than real time.
TEST_F(TraceClock, RealTimeIsWallTimeSinceTheProcessStarted) {
    const engine::Json first = Mark("first");
    EXPECT_GT(first["rt"].get<double>(), 0.0);

    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const engine::Json slept = Mark("slept");
    EXPECT_EQ(slept["f"], first["f"]);
    EXPECT_GE(slept["rt"].get<double>() - first["rt"].get<double>(), 0.03);

    Seconds(600);  // ten minutes of game, played in much less
    const engine::Json played = Mark("played");
    EXPECT_NEAR(played["t"].get<double>(), 600.0, 1e-6);
    EXPECT_LT(played["rt"].get<double>() - slept["rt"].get<double>(), 300.0);
}

}  // namespace
