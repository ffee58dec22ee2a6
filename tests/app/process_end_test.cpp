#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/first_level_pulls.h"
#include "platform/store/store_file_fixture.h"
#include "support/game_process.h"

// The end of a run that plays through, as the real binary ends it: whether it tears everything
// down (under the sanitizers) or leaves its window and sound device to the system and exits at
// once, every file it writes is whole and the exit status is the run's.

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

struct EndCase {
    const char* name;
    bool window;  // a window on SDL's offscreen driver, with its sound device
};

class ProcessEnd : public testing::TestWithParam<EndCase> {
protected:
    ProcessEnd() {
        folder = fs::temp_directory_path() /
                 ("swivel-run-end-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~ProcessEnd() override { fs::remove_all(folder); }

    // Names of the analytics events the run wrote, oldest first.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder / "data" / "analytics.sqlite").c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM events ORDER BY id", -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
        sqlite3_close(db);
        return names;
    }

    fs::path folder;
};

TEST_P(ProcessEnd, ARunThatPlaysThroughLeavesEveryFileWhole) {
    const fs::path script = folder / "win.script";
    std::ofstream(script) << "wait 0.5\ntap PlayButton\nwait 0.3\n"
                          << app::kFirstLevelPulls << "wait 8\n";
    std::vector<std::string> args{"--scene",    "MainScene",    "--seed",  "7",
                                  "--script",   script,         "--trace", folder / "trace.jsonl",
                                  "--data-dir", folder / "data"};
    if (GetParam().window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        args.insert(args.end(), {"--fps", "0"});
    } else {
        args.insert(args.begin(), "--headless");
    }
    testing_support::GameProcess run(args, folder / "out.txt");
    const testing_support::Watched ended = run.WaitWatched();
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(WIFEXITED(ended.status)) << ended.killedFor;
    ASSERT_EQ(WEXITSTATUS(ended.status), 0) << testing_support::ReadText(folder / "out.txt");

    // The trace is closed last: every line whole, the teardown's own lines at its end.
    std::ifstream trace(folder / "trace.jsonl");
    Json last;
    int lines = 0;
    for (std::string line; std::getline(trace, line); ++lines)
        ASSERT_NO_THROW(last = Json::parse(line)) << "line " << lines + 1 << ": " << line;
    EXPECT_GT(lines, 50);
    EXPECT_EQ(last["ev"], "ad");
    EXPECT_EQ(last["call"], "unsubscribe_app_state") << last.dump();

    const auto saved = testing_support::ReadSavedFile(folder / "data" / "settings.sqlite");
    EXPECT_EQ(saved.count("level") ? saved.at("level") : "", "2") << "the win is saved";
    EXPECT_TRUE(testing_support::FileIsIntact(folder / "data" / "settings.sqlite"));
    // A window's analytics start on the wall clock, so the first event may come before they do.
    const std::vector<std::string> events = AnalyticsEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "Level_1_Completed");
}

INSTANTIATE_TEST_SUITE_P(Runs, ProcessEnd,
                         testing::Values(EndCase{"Headless", false}, EndCase{"Window", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
