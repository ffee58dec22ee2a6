#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/headless_runner.h"
#include "app/stop_signals.h"
#include "app/world_setup.h"
#include "platform/store/settings_store.h"
#include "platform/system/trace.h"
#include "support/repeated_signal.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

struct StopCase {
    const char* name;
    int signal;
    bool scripted;
    int exitCode;
    // The signal comes from the start, wherever the run's start-up has got to; otherwise once
    // the first scene is in the trace.
    bool duringStartUp = false;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopSignal : public testing::TestWithParam<StopCase> {
protected:
    const testing_support::TempFolder temp{"stop"};
    const fs::path folder = temp.path();
};

// A run that would go on for an hour of game time ends at the signal through its own teardown:
// the exit code says which signal, the trace is whole to its last line and the settings are on
// disk. A signal during start-up ends it there.
TEST_P(StopSignal, EndsTheRunCleanlyWithTheSignalsExitCode) {
    const StopCase& c = GetParam();
    app::Options options;
    options.headless = true;
    options.scene = "MainScene";
    // Long enough to outlast the first signal by far, short enough to end a run that misses it.
    options.seconds = 3600;
    options.dataDir = folder;
    options.traceFile = folder / "trace.jsonl";
    options.setInts = {{"level", 4}};
    if (c.scripted) {
        std::ofstream(folder / "long.script") << "wait 3600\n";
        options.scriptFile = folder / "long.script";
    }
    const auto sceneTraced = [file = folder / "trace.jsonl"] {
        std::ifstream trace(file);
        std::string text{std::istreambuf_iterator<char>(trace), {}};
        return text.find("\"ev\":\"scene\"") != std::string::npos;
    };
    int code = 0;
    {
        testing_support::RepeatedSignal signal(
            c.signal, c.duringStartUp ? std::function<bool()>() : sceneTraced);
        code = app::RunHeadless(options);
    }

    EXPECT_EQ(code, c.exitCode);
    std::ifstream trace(folder / "trace.jsonl");
    std::string line, last;
    int lines = 0;
    while (std::getline(trace, line)) {
        last = line;
        ++lines;
    }
    if (c.duringStartUp)
        return;
    ASSERT_GT(lines, 0);
    EXPECT_TRUE(engine::Json::accept(last)) << last;
    engine::SettingsStore saved(folder / "settings.sqlite", nullptr);
    EXPECT_EQ(saved.GetInt("level"), 4);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         testing::Values(StopCase{"Terminate", SIGTERM, false, 143},
                                         StopCase{"Interrupt", SIGINT, false, 130},
                                         StopCase{"TerminateMidScript", SIGTERM, true, 143},
                                         StopCase{"TerminateInStartUp", SIGTERM, false, 143, true}),
                         [](const auto& info) { return info.param.name; });

// However long a start-up step takes, the next one does not begin once a stop has come: a run
// asked to stop while its data loads never builds its world.
TEST(StopSignalInStartUp, GivesNoWorldOnceAStopCame) {
    app::Options options;
    options.headless = true;
    options.scene = "MainScene";
    options.freshStore = true;
    app::StopSignals stopSignals;
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_TRUE(app::StopRequested());
    EXPECT_EQ(app::CreateWorld(options), nullptr);
}

}  // namespace
