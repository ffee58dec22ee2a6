/*
 * Checks what analytics events become on disk, across restarts, bursts, a full disk, damaged files
 * and folders that cannot be used. Events go in through the SDK and a writer puts them in an
 * SQLite file. Ending the World drains that writer, so the tests reset or restart it before they
 * judge the file, then read it back through a new run or a separate read-only AnalyticsEventFile.
 * Where messages matter, stderr is captured until after the World has ended, so that anything
 * reported during shutdown is counted too.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/analytics_event_file.h"
#include "platform/sdk/analytics_fixture.h"
#include "platform/sdk/analytics_sdk.h"
#include "support/test_disk.h"

namespace {
using engine::AnalyticsEvent;
using engine::AnalyticsEventFile;
using engine::AnalyticsParameter;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Finds the damaged stores that were kept. SQLite may leave "-wal" and "-shm" companions beside a
// database, and these are skipped so that one store counts once: "a.corrupt-1" and
// "a.corrupt-1-wal" give a single result.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The search moves on by one character after a match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class AnalyticsStoreTest : public testing_support::AnalyticsWorldTest {
protected:
    // The base class is complete by now, so `folder` exists and the World can be replaced by one
    // that stores its events there.
    AnalyticsStoreTest() { RestartOnDisk(); }

    // Switches collection on first, since a fresh World starts with it off and would keep nothing.
    // This has to happen again after a restart.
    void LogAll(
        const std::vector<std::pair<std::string, std::optional<AnalyticsParameter>>>& events) {
        Sdk().SetAnalyticsCollectionEnabled(true);
        for (const auto& [name, parameter] : events) {
            if (parameter) {
                Sdk().LogEvent(name, parameter->name, parameter->value);
            } else {
                Sdk().LogEvent(name);
            }
        }
    }
};

TEST_F(AnalyticsStoreTest, EventsSurviveARestartInOrderWithTheirSessions) {
    // Zero and both ends of the int range show that the store neither drops, narrows nor wraps a
    // value.
    LogAll({{"Level_1_Started", std::nullopt},
            {"Zero", AnalyticsParameter{"value", 0}},
            {"Lowest", AnalyticsParameter{"value", INT_MIN}},
            {"Highest", AnalyticsParameter{"value", INT_MAX}}});
    // A copy, because the restart destroys the SDK that holds these events.
    const std::vector<AnalyticsEvent> firstRun = Sdk().sessionEvents();
    EXPECT_EQ(Sdk().storeFile(), StoreFile());

    RestartOnDisk();
    EXPECT_EQ(Sdk().ReadStoredEvents(), firstRun);
    LogAll({{"Level_1_Failed", std::nullopt}});
    // Session events cover the current run alone. Index 0 is therefore the event just logged,
    // although four older ones are in the file.
    const AnalyticsEvent secondRun = Sdk().sessionEvents().at(0);

    RestartOnDisk();
    std::vector<AnalyticsEvent> expected = firstRun;
    expected.push_back(secondRun);
    EXPECT_EQ(Sdk().ReadStoredEvents(), expected);
    // Both runs use the same seed, yet their events must stay distinguishable by session.
    EXPECT_NE(firstRun[0].session, secondRun.session);
    EXPECT_TRUE(Sdk().persisting());
}

TEST_F(AnalyticsStoreTest, ABurstOfEventsIsAllWrittenByShutdown) {
    constexpr int kEvents = 2000;
    Sdk().SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < kEvents; ++i) {
        Sdk().LogEvent("Tick", "index", i);
        // Frames fall at 0, 100 and so on up to 1900, which makes 20 in all, so the writer meets
        // events both in large groups and while frames run.
        if (i % 100 == 0)
            Frames(1);
    }
    // Waits for the writer to finish; reading earlier could find just part of the burst.
    world.reset();
    AnalyticsEventFile file(StoreFile(), AnalyticsEventFile::Mode::ReadOnly);
    auto stored = file.ReadAll();
    ASSERT_TRUE(stored) << file.problem();
    ASSERT_EQ(stored->size(), size_t{kEvents});
    // Each value equals its position, so a lost, repeated or swapped event shows up at once. The
    // assertion stops at the first one instead of printing up to 2000 failures.
    for (int i = 0; i < kEvents; ++i)
        ASSERT_EQ(stored->at(i).parameter->value, i);
}

// Before, the first refused write ended saving for the whole run.
TEST_F(AnalyticsStoreTest, EventsTheFullDiskRefusedAreSavedOnceThereIsRoom) {
    testing_support::TestDisk disk(folder.path());
    LogAll({{"Level_1_Started", std::nullopt}});
    // The store has to exist before the disk fills up. Otherwise opening it would be what fails,
    // and not a write to it.
    ASSERT_TRUE(FramesUntil([this] { return std::filesystem::exists(StoreFile()); }));
    world->Frame(testing_support::kFrameSeconds);
    testing::internal::CaptureStderr();
    disk.FillUp();
    LogAll({{"Level_1_Failed", std::nullopt}, {"Level_1_Started", std::nullopt}});
    // The result is kept and checked later. An assertion here would leave the test with the disk
    // still full and stderr still captured.
    const bool refused = FramesUntil([this] { return !Sdk().persisting(); });
    // Lifts the limit, so that the next attempt can succeed.
    disk.SetCapacity(std::nullopt);
    // Nothing new is logged: the writer tries again by itself, within about a second.
    const bool saved = FramesUntil([this] { return Sdk().persisting(); });
    LogAll({{"Level_1_Completed", std::nullopt}, {"Level_2_Started", std::nullopt}});
    world.reset();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(refused);
    EXPECT_TRUE(saved);
    AnalyticsEventFile file(StoreFile(), AnalyticsEventFile::Mode::ReadOnly);
    auto stored = file.ReadAll();
    ASSERT_TRUE(stored) << file.problem();
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : *stored)
        names.push_back(event.name);
    // The two refused events stand between the one saved before them and the two logged after
    // them, once each. A retry must neither drop, repeat nor reorder them.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Level_1_Started", "Level_1_Failed", "Level_1_Started",
                                        "Level_1_Completed", "Level_2_Started"}));
    // However many attempts fail, the log holds two lines: one when saving stops and one when it
    // resumes.
    EXPECT_EQ(Count(errors, "tried again"), 1) << errors;
    EXPECT_EQ(Count(errors, "takes events again"), 1) << errors;
    EXPECT_EQ(Count(errors, "swivel: "), 2) << errors;
}

// ---- damaged stores ----

struct DamagedStore {
    // Used unchanged as the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    // Tells whether the store counts as damaged. If false, it must be used where it is, without a
    // message.
    bool movedAside;
};
void PrintTo(const DamagedStore& value, std::ostream* out) {
    *out << value.what;
}

class AnalyticsDamagedStore : public testing_support::AnalyticsWorldTest,
                              public testing::WithParamInterface<DamagedStore> {};

// SQLite creates a database that is missing, so this serves both to build a new store and to alter
// an existing one. A failed assertion leaves this function but not the test that called it.
void MakeWithSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_P(AnalyticsDamagedStore, AnUnreadableFileIsKeptAsideAndAFreshOneTakesItsPlace) {
    // The fixture's first World has no data folder, so nothing has the file open while it is being
    // prepared.
    GetParam().make(StoreFile());
    const std::string original = ReadFile(StoreFile());
    testing::internal::CaptureStderr();
    RestartOnDisk();
    Sdk().SetAnalyticsCollectionEnabled(true);
    Sdk().LogEvent("Level_1_Started");
    world.reset();
    const std::string errors = testing::internal::GetCapturedStderr();

    auto aside = MovedAside(folder.path());
    if (GetParam().movedAside) {
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not
        // thousands of raw bytes.
        EXPECT_TRUE(ReadFile(aside[0]) == original) << "the kept file differs from the original";
        EXPECT_EQ(Count(errors, "was unreadable; kept it as"), 1) << errors;
    } else {
        EXPECT_TRUE(aside.empty());
        EXPECT_EQ(errors, "");
    }
    AnalyticsEventFile file(StoreFile(), AnalyticsEventFile::Mode::ReadOnly);
    auto stored = file.ReadAll();
    ASSERT_TRUE(stored) << file.problem();
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->at(0).name, "Level_1_Started");
}

// Garbage is no SQLite database at all, while the foreign table is a valid one whose events table
// has the wrong columns; both must be set aside. SQLite treats a file of zero bytes as a new,
// empty database, so that one is simply filled.
INSTANTIATE_TEST_SUITE_P(
    Files, AnalyticsDamagedStore,
    testing::Values(
        DamagedStore{"garbage",
                     [](const auto& file) { WriteFile(file, std::string(4096, '\x5a')); }, true},
        DamagedStore{"foreign_table",
                     [](const auto& file) { MakeWithSql(file, "CREATE TABLE events(x)"); }, true},
        DamagedStore{"empty_file", [](const auto& file) { WriteFile(file, ""); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- failed writes ----

struct FailingStore {
    const char* what;
    // Prepares the folder and returns the data folder to run on.
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    // Words that tell a failed write from a failed opening; they must appear exactly once in the
    // log.
    const char* phrase;
};
void PrintTo(const FailingStore& value, std::ostream* out) {
    *out << value.what;
}

class AnalyticsFailingStore : public testing_support::AnalyticsWorldTest,
                              public testing::WithParamInterface<FailingStore> {};

TEST_P(AnalyticsFailingStore, IsReportedOnceAndTheGameGoesOn) {
    const std::filesystem::path dataFolder = GetParam().make(folder.path());
    testing::internal::CaptureStderr();
    Restart(dataFolder);
    Sdk().SetAnalyticsCollectionEnabled(true);
    Sdk().LogEvent("Level_1_Started");
    // The failure happens on the writer's side and reaches the SDK later, so frames run until it
    // shows.
    const bool noticed = FramesUntil([this] { return !Sdk().persisting(); });
    // Further events after the failure must not bring further messages, and they must still be
    // kept in memory.
    for (int i = 0; i < 5; ++i) {
        Sdk().LogEvent("Level_1_Failed");
        Frames(2);
    }
    // Read before the World goes. One event before the failure and five after it make the 6
    // expected below.
    const size_t kept = Sdk().sessionEvents().size();
    world.reset();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(noticed);
    EXPECT_EQ(kept, 6u);
    // The prefix, the phrase and the file's path each appear once, so a single message names both
    // the problem and the place.
    EXPECT_EQ(Count(errors, "swivel: "), 1) << errors;
    EXPECT_EQ(Count(errors, GetParam().phrase), 1) << errors;
    EXPECT_EQ(Count(errors, (dataFolder / engine::AnalyticsSdk::kFileName).string()), 1) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, AnalyticsFailingStore,
    testing::Values(FailingStore{"refuses_rows",
                                 [](const std::filesystem::path& folder) {
                                     {
                                         // Creates a proper store and closes it at the end of the
                                         // block, so the trigger below has a table to attach to.
                                         AnalyticsEventFile file(
                                             folder / engine::AnalyticsSdk::kFileName,
                                             AnalyticsEventFile::Mode::ReadWrite);
                                     }
                                     // The store still opens normally, but the trigger aborts an
                                     // insert, so it is the write that fails.
                                     MakeWithSql(folder / engine::AnalyticsSdk::kFileName,
                                                 "CREATE TRIGGER refuse BEFORE INSERT ON events "
                                                 "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
                                     return folder;
                                 },
                                 "cannot write to the analytics store"},
                    FailingStore{"cannot_be_created",
                                 [](const std::filesystem::path& folder) {
                                     // A regular file takes the place of a parent folder, so
                                     // nothing can be created beneath it and opening the store
                                     // fails.
                                     WriteFile(folder / "plain-file", "not a folder");
                                     return folder / "plain-file" / "inside";
                                 },
                                 "cannot open the analytics store"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
