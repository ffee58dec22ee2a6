/*
 * Runs the game headless with and without the profile option and searches what it prints for the
 * table of frame phases. Standard output is captured around each run, and the text is examined
 * only after the capture has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/frame_profile.h"
#include "support/headless_run.h"

namespace {

using ProfileRun = testing_support::HeadlessRunTest;

// `swivel --headless --profile` ends with the table of the frame's phases, in the order a frame
// runs them, over every frame it played.
TEST_F(ProfileRun, AProfiledRunPrintsEveryPhaseInFrameOrder) {
    app::Options options;
    options.scene = "MainScene";
    options.seconds = 1.0;
    options.profile = true;
    testing::internal::CaptureStdout();
    const int code = Run(options);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << printed;
    // One second of play is expected to give 60 frames.
    size_t at = printed.find("frame phases over 60 frames");
    ASSERT_NE(at, std::string::npos) << printed;
    for (std::size_t p = 0; p < engine::kFramePhases; ++p) {
        const std::string row =
            std::string("\n  ") + engine::PhaseName(static_cast<engine::FramePhase>(p)) + " ";
        // The search starts at the row found before, so a phase printed out of order isn't found.
        // The line break and the spaces around the name tie the match to the start of a row and to
        // the whole name.
        const size_t next = printed.find(row, at);
        ASSERT_NE(next, std::string::npos) << row << " after " << printed.substr(at);
        at = next;
    }
    EXPECT_NE(printed.find("\n  the whole frame ", at), std::string::npos) << printed;
}

TEST_F(ProfileRun, WithoutTheFlagNoTableIsPrinted) {
    app::Options options;
    options.scene = "MainScene";
    options.seconds = 0.5;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Run(options), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("frame phases"), std::string::npos);
}

}  // namespace
