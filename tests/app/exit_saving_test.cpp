/*
 * Runs app::RunHeadless against a settings file that may be impossible to write and checks the
 * exit code, the message on stderr and what is on disk afterwards. The fixture first saves one
 * value, the case's trouble function then blocks the disk or the file, and the run tries to store
 * two more values. The block is held for the whole run and released before the file is read back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/exit_saving.h"
#include "app/headless_runner.h"
#include "platform/store/settings_store.h"
#include "platform/store/store_file_fixture.h"
#include "support/test_disk.h"

// A run that ends while its changes still wait: a short while more to save them, then the keys
// it could not save, named, and an exit code that says so.

namespace {
namespace fs = std::filesystem;

// The trouble result is a shared_ptr<void> so that cases can return helpers of different types; it
// still destroys the real object. A null pointer means nothing is in the way.
struct EndCase {
    const char* name;
    // Holds the disk or the file as the run ends; the result lets go when destroyed.
    std::function<std::shared_ptr<void>(const fs::path& folder)> trouble;
    int exitCode;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class RunEnd : public testing::TestWithParam<EndCase> {
protected:
    RunEnd() {
        folder = fs::temp_directory_path() /
                 ("swivel-run-end-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Keeps the store's own messages out of the test log. googletest allows only one stderr
        // capture at a time, so this one must end before the test body starts its own.
        testing::internal::CaptureStderr();
        // The temporary store is destroyed at the end of this statement, so the file exists with
        // level 3 and is no longer held by the fixture when the trouble starts.
        engine::SettingsStore(folder / "settings.sqlite", nullptr).SetInt("level", 3);
        testing::internal::GetCapturedStderr();
    }
    ~RunEnd() override { fs::remove_all(folder); }

    // Gives an empty string for a key that is not in the file, which the test uses to show that a
    // value never arrived.
    std::string OnDisk(const std::string& key) const {
        const auto values = testing_support::ReadSavedFile(folder / "settings.sqlite");
        const auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }

    fs::path folder;
};

TEST_P(RunEnd, NamesTheKeysItCouldNotSaveAndExitsWithItsOwnCode) {
    app::Options options;
    options.headless = true;
    options.scene = "MainScene";
    options.seconds = 0.5;
    options.dataDir = folder;
    options.setInts = {{"gold", 777}};
    options.setStrings = {{"playerName", "Ana"}};
    int code = 0;
    std::string said;
    {
        // Declared outside the run and alive until the end of this block, so the block on the file
        // outlasts RunHeadless and is gone before OnDisk reads.
        std::shared_ptr<void> trouble = GetParam().trouble(folder);
        testing::internal::CaptureStderr();
        code = app::RunHeadless(options);
        said = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(code, GetParam().exitCode) << said;
    if (GetParam().exitCode == 0) {
        EXPECT_EQ(said.find("not saved"), std::string::npos) << said;
        EXPECT_EQ(OnDisk("gold"), "777");
        return;
    }
    // Both keys must be named, in this order. The text stops at the bracket because the reason
    // after it depends on the case.
    EXPECT_NE(said.find("these changes were not saved: \"gold\", \"playerName\" ("),
              std::string::npos)
        << said;
    EXPECT_EQ(OnDisk("gold"), "");
    // The value saved earlier must survive: a failed save may lose the new changes but not the old
    // content.
    EXPECT_EQ(OnDisk("level"), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RunEnd,
    testing::Values(EndCase{"Healthy", [](const fs::path&) { return std::shared_ptr<void>(); }, 0},
                    EndCase{"DiskFullToTheEnd",
                            [](const fs::path& folder) {
                                auto disk = std::make_shared<testing_support::TestDisk>(folder);
                                // Filled before the run starts, so the run never gets the chance
                                // to save with space to spare.
                                disk->FillUp();
                                return std::shared_ptr<void>(disk);
                            },
                            app::kUnsavedExitCode},
                    EndCase{
                        "LockedToTheEnd",
                        [](const fs::path& folder) {
                            auto other = std::make_shared<testing_support::OtherConnection>(
                                folder / "settings.sqlite");
                            // BEGIN IMMEDIATE takes SQLite's write lock at once, and nothing
                            // commits it. Other connections cannot write while this one stays
                            // open, so the run's retries at the end cannot succeed either.
                            other->Run(
                                "BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('x', 1);");
                            return std::shared_ptr<void>(other);
                        },
                        app::kUnsavedExitCode}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
