/*
 * Runs the settings store against disks that misbehave, and checks both what it reports in memory
 * and what a separate read of the file finds. A size limit or a simulated disk is put in place,
 * changes go in through the store's setters, and the outcome is judged by its persisting state,
 * its messages and the saved values. The fixture supplies the folder, the file path and the log.
 * Messages are captured from stderr, and one capture must end before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/store/settings_store.h"
#include "platform/store/sqlite_settings_file.h"
#include "platform/store/store_file_fixture.h"
#include "support/test_disk.h"

// The settings file on a disk that fills up, fails a write or loses its power.

namespace {
namespace fs = std::filesystem;
using engine::SettingsStore;
using testing_support::FileSizeLimit;
using testing_support::JournalSize;
using testing_support::StoreFileTest;
using testing_support::TestDisk;

// Counts occurrences rather than lines. The search resumes one character after the last match, so
// overlapping matches count too: "aa" is found twice in "aaa".
int Lines(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Gives "" for an absent key and for a stored empty string alike, so a test that expects "" cannot
// tell the two apart.
std::string OnDisk(const fs::path& file, const std::string& key) {
    const auto values = testing_support::ReadSavedFile(file);
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

class SettingsDisk : public StoreFileTest {
protected:
    // A save as a returning player's holds it, the store closed again.
    void SaveProgress() {
        // GoogleTest allows one stderr capture at a time, so a test calls this before it starts
        // its own.
        testing::internal::CaptureStderr();
        {
            SettingsStore store(file, nullptr);
            SettingsStore::Transaction together(store);
            store.SetInt("level", 3);
            store.SetInt("gold", 250);
        }
        testing::internal::GetCapturedStderr();
    }
};

// The real thing: no file may grow, so SQLite cannot even make the journal's shared index.
TEST_F(SettingsDisk, AFullDiskAtLaunchPlaysOnTheSaveAndSavesTheRunOnceThereIsRoom) {
    SaveProgress();
    testing::internal::CaptureStderr();
    {
        std::optional<FileSizeLimit> full;
        full.emplace(fs::file_size(file) + 4096);
        SettingsStore store(file, &log);
        ASSERT_TRUE(store.loaded()) << "the save is read";
        EXPECT_EQ(store.GetInt("level"), 3);
        EXPECT_EQ(store.GetInt("gold"), 250);
        store.SetInt("level", 4);
        store.SetInt("gold", 350);
        // The caller supplies the clock, in seconds. The tries at 0.0 and 1.0 meet the limit; the
        // one at 2.0 comes after it is lifted.
        store.Retry(0.0);
        store.Retry(1.0);
        EXPECT_FALSE(store.persisting());
        EXPECT_EQ(store.unsavedKeys(), (std::vector<std::string>{"gold", "level"}));
        full.reset();
        store.Retry(2.0);
        EXPECT_TRUE(store.persisting());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk(file, "level"), "4");
    EXPECT_EQ(OnDisk(file, "gold"), "350");
    EXPECT_TRUE(Aside().empty());
    EXPECT_EQ(Lines(said, "saving waits"), 1) << said;
    EXPECT_EQ(Lines(said, "takes writes again"), 1) << said;
}

// 1,001 saves of a session on a disk of 1 MB: before, the journal grew until it filled the disk.
TEST_F(SettingsDisk, TheJournalStaysSmallOnAOneMegabyteDiskAndTheNextLaunchSaves) {
    TestDisk disk(folder);
    disk.SetCapacity(1 << 20);
    testing::internal::CaptureStderr();
    std::uintmax_t longestJournal = 0;
    int refused = 0;
    {
        SettingsStore store(file, &log);
        // The catalogue's record is about this long.
        const std::string record(700, 's');
        for (int i = 0; i < 1001; ++i) {
            // Every tenth save is the long record, 101 of them from 0 to 1000. The last save, i =
            // 1000, is one of these, so gold ends at 999.
            if (i % 10 == 0) {
                store.SetString("skin", record + std::to_string(i));
            } else {
                store.SetInt("gold", i);
            }
            refused += !store.persisting();
            // Measured after each save, because a fold may shorten the journal again and a single
            // look at the end would miss the peak.
            longestJournal = std::max(longestJournal, JournalSize(file));
        }
    }
    SettingsStore next(file, &log);
    next.SetInt("level", 2);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(refused, 0);
    EXPECT_LT(longestJournal, 100u * 1024) << "with up to " << disk.used() << " bytes in use";
    EXPECT_TRUE(next.persisting());
    EXPECT_EQ(OnDisk(file, "level"), "2");
    EXPECT_EQ(OnDisk(file, "gold"), "999");
    EXPECT_EQ(said, "");
}

TEST_F(SettingsDisk, AFullDiskFoldsTheJournalBackBeforeItGivesUp) {
    SaveProgress();
    TestDisk disk(folder);
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    for (int i = 0; i < 5; ++i)
        store.SetInt("gold", i);
    const std::uintmax_t journal = JournalSize(file);
    ASSERT_GT(journal, 0u);
    disk.FillUp();
    store.SetInt("gold", 100);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.persisting()) << said;
    EXPECT_EQ(OnDisk(file, "gold"), "100");
    EXPECT_LT(JournalSize(file), journal) << "folded back, then the one save";
    EXPECT_EQ(said, "");
}

// Before, one failed change while the file was first made left the whole run unsaved.
TEST_F(SettingsDisk, AChangeThatFailsWhileTheFileIsFirstMadeOnlyDelaysTheSaves) {
    int changes = 0;
    {
        TestDisk disk(folder);
        // A dry run counts the disk changes. The temporary store dies at the end of the statement,
        // so those made while closing the file are counted as well.
        SettingsStore(file, nullptr).SetInt("level", 2);
        changes = disk.changes();
    }
    ASSERT_GT(changes, 3);
    for (int failing = 1; failing <= changes; ++failing) {
        SCOPED_TRACE("change " + std::to_string(failing) + " of " + std::to_string(changes));
        // Each round starts from an empty folder, so the numbered change falls again in the making
        // of the file.
        fs::remove_all(folder);
        fs::create_directories(folder);
        TestDisk disk(folder);
        disk.FailChange(failing);
        testing::internal::CaptureStderr();
        {
            SettingsStore store(file, &log);
            EXPECT_TRUE(store.loaded());
            store.SetInt("level", 2);
            store.SetString("playerName", "Ana");
            store.Retry(0.0);
            store.Retry(1.0);
            EXPECT_TRUE(store.persisting());
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(testing_support::FileIsIntact(file));
        EXPECT_EQ(OnDisk(file, "level"), "2") << said;
        EXPECT_EQ(OnDisk(file, "playerName"), "Ana") << said;
        EXPECT_TRUE(Aside().empty());
    }
}

// Before, the journal was synced only when it was folded back: a power cut took back every save
// since the last fold.
TEST_F(SettingsDisk, APowerCutAtAnyMomentKeepsEverySaveThatHadReturned) {
    using Save = std::map<std::string, std::string>;
    TestDisk disk(folder);
    Save returned;
    // The save under way: a cut in the middle of it may find it whole or not at all.
    Save underWay;
    int cuts = 0;
    std::vector<std::string> lost;
    const fs::path image = folder.string() + "-cut";
    // Takes an image of the disk as a power cut at this moment would leave it and checks it
    // against the saves. Failures are collected in lost and judged once after the run.
    auto cut = [&] {
        fs::remove_all(image);
        disk.CopyAsAfterPowerCut(image);
        ++cuts;
        const fs::path saved = image / file.filename();
        if (fs::exists(saved) && !testing_support::FileIsIntact(saved))
            lost.push_back("cut " + std::to_string(cuts) + " left a damaged file");
        const Save found = testing_support::ReadSavedFile(saved);
        const bool whole = std::all_of(underWay.begin(), underWay.end(), [&](const auto& kept) {
            return found.contains(kept.first) && found.at(kept.first) == kept.second;
        });
        for (const auto& [key, value] : returned) {
            const auto there = found.find(key);
            const bool kept = there != found.end() && there->second == value;
            // A key may differ from its returned value only if the save under way is there whole
            // and holds that key. With gold=50 returned and a win of level=6 and gold=60 under
            // way, finding gold=60 beside the old level counts as a loss. With nothing under way,
            // no key is excused.
            if (!kept && !(whole && underWay.contains(key)))
                lost.push_back("cut " + std::to_string(cuts) + " lost " + key + "=" + value);
        }
    };
    {
        SettingsStore store(file, &log);
        // Set after the file is opened, so the cuts start with the first save. The hook refers to
        // the locals above and is cleared before the store closes.
        disk.BeforeEachChange(cut);
        std::mt19937 random(11);
        for (int i = 1; i <= 60; ++i) {
            underWay.clear();
            if (random() % 4 == 0) {
                // A win: the level and the reward owed together.
                underWay = {{"level", std::to_string(i)},
                            {"rewardOwed", "100"},
                            {"gold", std::to_string(i * 10)}};
            } else if (random() % 3 == 0) {
                underWay = {{"skin", std::string(500 + i, 'k')}};
            } else {
                underWay = {{"gold", std::to_string(i * 10)}};
            }
            {
                SettingsStore::Transaction together(store);
                for (const auto& [key, value] : underWay) {
                    if (key == "skin") {
                        store.SetString(key, value);
                    } else {
                        store.SetInt(key, std::stoi(value));
                    }
                }
            }
            ASSERT_TRUE(store.persisting());
            for (const auto& [key, value] : underWay)
                returned[key] = value;
            // Cleared before the extra cut, so this save no longer counts as under way and must
            // now be found.
            underWay.clear();
            cut();
        }
        disk.BeforeEachChange(nullptr);
    }
    fs::remove_all(image);
    // The loop itself makes 60 cuts, so passing 200 shows that at least 141 came from the disk's
    // own changes.
    EXPECT_GT(cuts, 200);
    // The message is built just when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(lost.empty()) << lost.size() << " losses in " << cuts
                              << " cuts; the first: " << lost.front();
}

}  // namespace
