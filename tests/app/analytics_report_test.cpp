/*
 * Checks the wording, output stream and exit code of app::RunAnalyticsReport. The fixture owns a
 * temporary folder and two string streams; a test puts a store in the folder, runs the report over
 * it and compares what reached the streams. Events come either straight from AnalyticsEventFile or
 * through a World's AnalyticsSdk, and a parameterised suite covers absent, empty and unreadable
 * stores and argument mistakes. Whatever writes a store lives in an inner scope or a prepare
 * function, so it is destroyed before the report opens the same path.
 */
#include "app/analytics_report.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_fixture.h"
#include "platform/sdk/analytics_sdk.h"

namespace {
using engine::AnalyticsEvent;
using engine::AnalyticsEventFile;
using engine::AnalyticsParameter;

// Takes the time as milliseconds since the Unix epoch: 1709618828009 comes out of the report as
// 2024-03-05T06:07:08.009Z. Without a parameter the event's row ends at its name.
AnalyticsEvent At(std::int64_t millis, std::string session, std::string name,
                  std::optional<AnalyticsParameter> parameter = std::nullopt) {
    return {AnalyticsEvent::Time(std::chrono::milliseconds(millis)), std::move(session),
            std::move(name), std::move(parameter)};
}

class AnalyticsReportTest : public testing::Test {
protected:
    // Built from the SDK's own file name, so a store prepared here is the one the report finds
    // when it is given only the folder.
    std::filesystem::path StoreFile() const {
        return folder.path() / engine::AnalyticsSdk::kFileName;
    }
    // Empties both streams first, so the text checked afterwards belongs to the latest run alone.
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return app::RunAnalyticsReport(args, out, err);
    }
    int RunOnFolder() { return Run({"--data-dir", folder.path().string()}); }

    testing_support::TempFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AnalyticsReportTest, ListsTheEventsNewestLastThenACountPerName) {
    const std::string a = "6f1c2d3e-0a1b-4c2d-8e3f-405162738495";
    const std::string b = "0badc0de-1111-4222-9333-444455556666";
    {
        // The inner scope closes this read-write file before the report reads it.
        AnalyticsEventFile file(StoreFile(), AnalyticsEventFile::Mode::ReadWrite);
        // Stored order wins over the clock: the last run's clock was set back.
        const std::vector<AnalyticsEvent> events = {
            At(1709618828009, a, "Level_1_Started"),
            At(1709618830500, a, "Level_1_Completed"),
            At(1709618831000, a, "Bonus", AnalyticsParameter{"gold", -200}),
            At(1709000000000, b, "Level_1_Started"),
        };
        ASSERT_TRUE(file.Append(events)) << file.problem();
    }
    // Names are padded to the longest one plus two spaces: Level_1_Completed has 17 characters, so
    // Bonus gets 14 spaces before its value. Rows without a parameter carry no trailing spaces.
    // The counts are sorted by name, not by first appearance, and four events under two distinct
    // session ids give "2 sessions".
    EXPECT_EQ(RunOnFolder(), 0) << err.str();
    EXPECT_EQ(out.str(), "Analytics events in " + StoreFile().string() + ", newest last:\n" +
                             "2024-03-05T06:07:08.009Z  " + a + "  Level_1_Started\n" +
                             "2024-03-05T06:07:10.500Z  " + a + "  Level_1_Completed\n" +
                             "2024-03-05T06:07:11.000Z  " + a + "  Bonus              gold=-200\n" +
                             "2024-02-27T02:13:20.000Z  " + b + "  Level_1_Started\n" +
                             "\n4 events from 2 sessions; per name:\n"
                             "  Bonus              1\n"
                             "  Level_1_Completed  1\n"
                             "  Level_1_Started    2\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(AnalyticsReportTest, ReadsWhatTheGameStored) {
    {
        engine::WorldConfig config;
        config.dataFolder = folder.path();
        engine::World world(config);
        auto& sdk = world.GetSubsystem<engine::AnalyticsSdk>();
        // Collection is switched on before the event is logged. The world then goes out of scope,
        // so the report reads what was left on disk, not live state.
        sdk.SetAnalyticsCollectionEnabled(true);
        sdk.LogEvent("Level_3_Failed");
    }
    EXPECT_EQ(RunOnFolder(), 0) << err.str();
    // Only the end of the output is compared, because the time and session id differ from run to
    // run. The line break right after the name shows that no parameter was stored, and the counts
    // must use the singular.
    EXPECT_NE(out.str().find("  Level_3_Failed\n\n1 event from 1 session; per name:\n"),
              std::string::npos)
        << out.str();
}

struct Outcome {
    const char* what;
    // Null means no store is made. That choice also sets how many entries the folder must hold
    // after the run: one with a prepare function, none without.
    std::function<void(const std::filesystem::path& file)> prepare;
    std::vector<std::string> args;  // empty: --data-dir with the test's folder
    int exitCode;
    // Picks the stream that must contain the phrase; the other one must stay empty.
    bool onErr;
    std::string phrase;
};
// googletest finds this overload by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const Outcome& value, std::ostream* out) {
    *out << value.what;
}

class AnalyticsReportOutcome : public AnalyticsReportTest,
                               public testing::WithParamInterface<Outcome> {};

TEST_P(AnalyticsReportOutcome, SaysWhatHappenedWithTheRightExitCode) {
    const Outcome& outcome = GetParam();
    if (outcome.prepare)
        outcome.prepare(StoreFile());
    // Taken after prepare and before the run, so a change to the store's content shows up as a
    // difference.
    const std::string before = testing_support::ReadFile(StoreFile());
    const int code = outcome.args.empty() ? RunOnFolder() : Run(outcome.args);
    EXPECT_EQ(code, outcome.exitCode);
    const std::string shown = outcome.onErr ? err.str() : out.str();
    EXPECT_NE(shown.find(outcome.phrase), std::string::npos) << shown;
    EXPECT_EQ((outcome.onErr ? out : err).str(), "");
    // Reading never repairs, moves or creates a store.
    EXPECT_EQ(testing_support::ReadFile(StoreFile()), before);
    // Counts the folder's entries, so a journal or a renamed copy left beside the store would fail
    // the test even if the store's own bytes were unchanged.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              outcome.prepare ? 1 : 0);
}

// Exit code 0 covers help and having nothing to report, 1 a store that cannot be read, and 2 a
// mistake in the arguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsReportOutcome,
    testing::Values(
        Outcome{"no_store_yet", nullptr, {}, 0, false, "No analytics events yet: "},
        Outcome{"empty_store",
                [](const auto& file) {
                    // Opening for writing is enough to create the store; the object dies as the
                    // lambda returns, leaving a file without events.
                    AnalyticsEventFile created(file, AnalyticsEventFile::Mode::ReadWrite);
                },
                {},
                0,
                false,
                "No analytics events yet in "},
        Outcome{"garbage_store",
                [](const auto& file) { testing_support::WriteFile(file, "not a database at all"); },
                {},
                1,
                true,
                "cannot read the analytics store "},
        Outcome{"folder_in_its_place",
                [](const auto& file) { std::filesystem::create_directory(file); },
                {},
                1,
                true,
                "analytics.sqlite: it is not a file"},
        Outcome{"unknown_flag",
                nullptr,
                {"--verbose"},
                2,
                true,
                "swivel analytics: unknown option --verbose; see swivel analytics --help\n"},
        Outcome{"folder_missing", nullptr, {"--data-dir"}, 2, true, "--data-dir needs a folder"},
        Outcome{"help", nullptr, {"--help"}, 0, false, "usage: swivel analytics"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
