/*
 * Feeds FramePacer made-up clock times and checks when it says the next frame is due, so no test
 * really waits.
 */
#include <gtest/gtest.h>

#include "app/frame_pacer.h"

namespace {
using app::FramePacer;

// The cast drops fractions of a clock tick, hence the small tolerance in the checks.
FramePacer::Clock::time_point At(double ms) {
    return FramePacer::Clock::time_point(std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double, std::milli>(ms)));
}

double Ms(FramePacer::Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

TEST(FramePacer, SpacesFramesEvenlyWhateverEachFrameTook) {
    FramePacer pacer(50, At(0));
    EXPECT_NEAR(Ms(pacer.Next(At(3))), 20.0, 1e-3);
    EXPECT_NEAR(Ms(pacer.Next(At(39))), 40.0, 1e-3);  // a slow frame leaves less to wait
    EXPECT_NEAR(Ms(pacer.Next(At(41))), 60.0, 1e-3);  // slightly late: kept on the grid
}

TEST(FramePacer, AfterAStallItStartsAfreshInsteadOfRushing) {
    FramePacer pacer(50, At(0));
    pacer.Next(At(5));
    // The frame was due at 40, so 260 ms are lost: it runs at once, and the next is due 20 ms
    // later, at 320.
    EXPECT_NEAR(Ms(pacer.Next(At(300))), 300.0, 1e-3);
    EXPECT_NEAR(Ms(pacer.Next(At(301))), 320.0, 1e-3);
}

TEST(FramePacer, NoCapMeansNoWait) {
    FramePacer pacer(0, At(0));
    EXPECT_NEAR(Ms(pacer.Next(At(7))), 7.0, 1e-3);
    EXPECT_NEAR(Ms(pacer.Next(At(7.5))), 7.5, 1e-3);
}

}  // namespace
