/*
 * Plays whole launches headless and checks the trace or the printed output. Launch runs a script
 * with a fixed seed, and the helpers then look up scenes and events in the trace of the latest
 * run. IndexOf gives the trace's size when nothing matches, so "less than size" means found and
 * "equal to size" means absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"

// The app from launch, as `swivel --headless` plays it with no scene flag: the scripts of
// docs/scripts for a first and a later launch on one data folder, and the built-in demo.

namespace {
using Json = nlohmann::json;

class LaunchRuns : public testing_support::HeadlessRunTest {
protected:
    int Launch(const std::string& script, bool dev = false) {
        app::Options options;
        options.seed = 7;
        options.developmentRun = dev;
        options.scriptFile = Scripts() / script;
        return Run(options);
    }
    // Keeps the order of loading and any repeats, so a scene that loads twice is listed twice.
    std::vector<std::string> Scenes() const {
        std::vector<std::string> names;
        for (const Json& line : Named("scene"))
            names.push_back(line["name"]);
        return names;
    }
    std::uint64_t FrameOfScene(const std::string& name) const {
        // A scene that never loaded gives an index past the end, and at() then throws instead of
        // reading out of bounds.
        return trace.at(IndexOf({{"ev", "scene"}, {"name", name}}))["f"];
    }
};

TEST_F(LaunchRuns, AFirstLaunchAgreesLoadsWinsTheFirstLevelAndALaterOneSkipsTheTerms) {
    ASSERT_EQ(Launch("first-launch.script"), 0);
    EXPECT_EQ(Scenes(),
              (std::vector<std::string>{"ConsentScene", "LoadScene", "MainScene", "MainScene"}))
        << "the three scenes in turn, then the menu after the win";
    // If consent was never stored, this is the trace's size and the next check fails.
    const size_t agreed = IndexOf({{"ev", "store.int"}, {"key", "userConsent"}, {"value", 1}});
    EXPECT_LT(agreed, IndexOf({{"ev", "scene"}, {"name", "LoadScene"}}));
    EXPECT_LT(IndexOf({{"ev", "end"}, {"win", true}}), trace.size());
    EXPECT_LT(IndexOf({{"ev", "analytics"}, {"name", "Level_1_Completed"}}), trace.size());
    EXPECT_EQ(IndexOf({{"ev", "ad"}, {"call", "show"}, {"format", "app_open"}}), trace.size())
        << "a first run is offered no app-open ad";

    // The consent stored by the first launch is what this run depends on, so the two launches must
    // stay in this order within one test.
    ASSERT_EQ(Launch("returning-launch.script"), 0);
    EXPECT_EQ(IndexOf({{"ev", "active"}, {"name", "TermsPanel"}, {"on", true}}), trace.size());
    // Later frames are counted from here at 60 per second: 12.1 s is 726 frames and 15.1 s is 906.
    // The new scene appears one frame after it is asked for.
    const std::uint64_t start = FrameOfScene("ConsentScene");
    EXPECT_EQ(trace.at(IndexOf({{"ev", "ad"}, {"call", "show"}, {"format", "app_open"}}))["f"],
              start + 726)
        << "the app-open ad at 12.1 s";
    EXPECT_EQ(FrameOfScene("LoadScene"), start + 906 + 1) << "asked for at 15.1 s";
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"ConsentScene", "LoadScene", "MainScene"}));
}

class LaunchLog : public LaunchRuns, public testing::WithParamInterface<bool> {};

TEST_P(LaunchLog, TheDebugLogShowsOnlyInADevelopmentRun) {
    const bool dev = GetParam();
    ASSERT_EQ(Launch("first-launch.script", dev), 0);
    const std::vector<Json> lines = Named("log");
    // Without this the loop would pass on a trace with no log lines. They are traced in both kinds
    // of run, and only their "shown" value differs.
    ASSERT_FALSE(lines.empty());
    for (const Json& line : lines)
        EXPECT_EQ(line["shown"], dev) << line["text"];
}

INSTANTIATE_TEST_SUITE_P(Runs, LaunchLog, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dev" : "Player"; });

TEST_F(LaunchRuns, TheDemoAnswersTheTermsThenWinsTheFirstLevel) {
    app::Options options;
    options.demo = true;
    testing::internal::CaptureStdout();
    const int code = Run(options);
    // Capturing ends before the assertion, which could otherwise leave the test with stdout still
    // redirected.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    // A missing scene line gives npos, the largest value, which fails the comparison where it
    // stands on the left.
    const size_t consent = out.find("scene ConsentScene loaded");
    const size_t loading = out.find("scene LoadScene loaded");
    const size_t main = out.find("scene MainScene loaded");
    EXPECT_LT(consent, loading);
    EXPECT_LT(loading, main);
    EXPECT_LT(main, out.find("the player won the level")) << out;
}

}  // namespace
