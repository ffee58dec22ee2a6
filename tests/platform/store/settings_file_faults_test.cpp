/*
 * Checks how the settings store copes with a file that is locked, cannot be opened or made, meets
 * a full disk, or holds damaged or foreign contents. A second SQLite connection, a size limit or a
 * direct edit of the files sets up the fault; the store on that path is given changes and driven
 * by retries or a flush. The results are read from the store, from an independent look at the
 * file, from the copies set aside and from the messages on stderr. Stderr captures do not nest, so
 * the helper that saves a file runs before a test starts its own.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/runtime/world.h"
#include "platform/store/settings_store.h"
#include "platform/store/sqlite_settings_file.h"
#include "platform/store/store_file_fixture.h"

namespace {
using engine::SettingsStore;
using engine::SqliteSettingsFile;
using testing_support::FileSizeLimit;
using testing_support::OtherConnection;
using testing_support::StoreFileTest;

int Lines(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// What another program reading the file would see under the key, as text; "" when absent.
std::string OnDisk(const std::filesystem::path& file, const std::string& key) {
    const auto values = testing_support::ReadSavedFile(file);
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

// The temporary store is gone at the end of its statement, so the file is closed before a test
// locks or edits it. Call this outside a stderr capture, as it makes its own.
void SaveGold(const std::filesystem::path& file, int gold) {
    testing::internal::CaptureStderr();
    SettingsStore(file, nullptr).SetInt("gold", gold);
    testing::internal::GetCapturedStderr();
}

// Empties the key index's page behind SQLite's back, leaving the rows in the table: a file a
// quick check passes, whose index no longer finds the keys.
void EmptyTheKeyIndex(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Moves the journal's pages into the main file and empties the journal. A page left there
    // would be read in place of the one edited below.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_stmt* look = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
        "WHERE name = 'sqlite_autoindex_settings_1'",
        -1, &look, nullptr);
    ASSERT_EQ(sqlite3_step(look), SQLITE_ROW);
    const long root = sqlite3_column_int(look, 0);
    const long pageSize = sqlite3_column_int(look, 1);
    sqlite3_finalize(look);
    sqlite3_close(db);

    std::fstream page(file, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers pages from 1, so with 4096-byte pages root page 3 starts at byte 8192.
    page.seekg((root - 1) * pageSize);
    ASSERT_EQ(page.get(), 0x0a) << "the index is one leaf page";
    // No free block, no cells, content starting at the page's end, no fragments.
    const char emptyLeaf[7] = {
        0, 0, 0, 0, static_cast<char>(pageSize >> 8 & 0xff), static_cast<char>(pageSize & 0xff), 0};
    // Skips the type byte, so the page stays an index leaf, and overwrites the other seven of its
    // eight header bytes. The content start is big-endian: 4096 is written as 0x10, 0x00. The seek
    // is also what lets the stream switch from reading to writing.
    page.seekp((root - 1) * pageSize + 1);
    page.write(emptyLeaf, sizeof emptyLeaf);
}

using SettingsFileFaults = StoreFileTest;

// Another program's lock that keeps even readers out, as a program copying the file may hold.
void LockOutReaders(OtherConnection& other) {
    // In WAL mode BEGIN EXCLUSIVE alone still admits readers; the exclusive locking mode is what
    // keeps them out. That mode holds its lock until the connection closes, so the tests free the
    // file by destroying the connection rather than with a COMMIT.
    other.Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM settings;");
}

TEST_F(SettingsFileFaults, AFileLockedAgainstReadersIsReadWhenFreedAndTheRunsChangesGoOverIt) {
    SaveGold(file, 250);
    auto other = std::make_unique<OtherConnection>(file);
    LockOutReaders(*other);

    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    EXPECT_FALSE(store.loaded());
    EXPECT_EQ(store.GetInt("gold"), 0) << "nothing is read";
    store.SetInt("level", 4);
    store.Retry(0.0);
    // Tries are spaced a second apart on the caller's clock: this one fails at 1.0, so 1.9 does
    // nothing although the lock is gone, and 2.0 reads the file.
    store.Retry(1.0);
    EXPECT_FALSE(store.loaded()) << "still locked a second later";
    other.reset();
    store.Retry(1.9);
    EXPECT_FALSE(store.loaded()) << "the next try is a second after the last";
    store.Retry(2.0);
    const std::string said = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(store.loaded());
    EXPECT_EQ(store.GetInt("gold"), 250) << "the save as it was";
    EXPECT_EQ(store.GetInt("level"), 4) << "with the run's change over it";
    EXPECT_TRUE(store.persisting());
    EXPECT_EQ(OnDisk(file, "gold"), "250");
    EXPECT_EQ(OnDisk(file, "level"), "4");
    EXPECT_TRUE(Aside().empty()) << "a sound file someone holds is not damaged";
    EXPECT_EQ(Lines(said, "is in use by another program; the game waits for it"), 1) << said;
    EXPECT_EQ(Lines(said, "can be read now"), 1) << said;
    // Counting the common prefix shows that the two messages above are the whole output, with
    // nothing said for the tries in between.
    EXPECT_EQ(Lines(said, "swivel: "), 2) << said;
}

TEST_F(SettingsFileFaults, PlayingWithoutSavingLeavesALockedFileAsItIsForGood) {
    SaveGold(file, 250);
    auto other = std::make_unique<OtherConnection>(file);
    LockOutReaders(*other);
    testing::internal::CaptureStderr();
    {
        SettingsStore store(file, &log);
        // Ends the wait: the store counts as loaded without having read the save, and from here on
        // neither retries nor a flush write to the file.
        store.PlayWithoutSaving();
        EXPECT_TRUE(store.loaded());
        store.SetInt("gold", 5);
        // The lock is gone before the retries, so it is the choice to play without saving that
        // keeps them from writing.
        other.reset();
        store.Retry(0.0);
        store.Retry(5.0);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.persisting());
        EXPECT_EQ(store.unsavedKeys(), std::vector<std::string>{"gold"});
        EXPECT_NE(store.UnsavedReport().find("played without saving"), std::string::npos);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk(file, "gold"), "250") << "the run's defaults never go over the save";
    EXPECT_EQ(Lines(said, "this run will not save"), 1) << said;
}

TEST_F(SettingsFileFaults, AFileThatCannotBeOpenedIsNotMovedAsideAndTheRunWaitsForIt) {
    std::filesystem::create_directories(file);  // a folder where the file should be
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    store.SetInt("gold", 5);
    store.Retry(0.0);
    store.Retry(1.0);
    const std::string said = testing::internal::GetCapturedStderr();
    // Something is there but cannot be read, so the store does not count as loaded, yet it still
    // takes changes and returns them.
    EXPECT_FALSE(store.loaded());
    EXPECT_FALSE(store.persisting());
    EXPECT_EQ(store.GetInt("gold"), 5);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(Aside().empty());
    EXPECT_EQ(Lines(said, "cannot read the settings file"), 1) << said;
    EXPECT_EQ(Lines(said, "swivel: "), 1) << said;
}

TEST_F(SettingsFileFaults, AFileThatCannotBeMadeLeavesAFreshRunWhoseChangesWait) {
    const std::filesystem::path inside = folder / "plain-file" / "settings.sqlite";
    // A path beneath a plain file cannot be created whatever the user's rights, so the fault also
    // holds when the test runs as root.
    std::ofstream(folder / "plain-file") << "not a folder";
    testing::internal::CaptureStderr();
    SettingsStore store(inside, &log);
    store.SetInt("gold", 5);
    store.Retry(0.0);
    store.Retry(1.0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.loaded()) << "there is no save to wait for";
    EXPECT_FALSE(store.persisting());
    EXPECT_EQ(store.unsavedKeys(), std::vector<std::string>{"gold"});
    EXPECT_EQ(Lines(said, "cannot make the settings file"), 1) << said;
    EXPECT_EQ(Lines(said, "saving waits"), 1) << said;
}

// A lock that lets readers in: the save is read, and the run's changes wait for the writer.
TEST_F(SettingsFileFaults, ALockTakenBeforeTheStartLetsTheSaveBeReadAndTheChangesWait) {
    SaveGold(file, 250);
    OtherConnection other(file);
    // In WAL mode a writer blocks other writers but not readers, so the load succeeds and the
    // run's writes are refused.
    other.Run("BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('other', 1);");
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    ASSERT_TRUE(store.loaded());
    EXPECT_EQ(store.GetInt("gold"), 250);
    store.SetInt("gold", 300);
    store.SetInt("level", 2);
    EXPECT_FALSE(store.persisting());
    other.Run("COMMIT");
    store.Retry(0.0);
    store.Retry(1.0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.persisting());
    EXPECT_EQ(OnDisk(file, "gold"), "300");
    EXPECT_EQ(OnDisk(file, "level"), "2");
    EXPECT_EQ(OnDisk(file, "other"), "1") << "the other program's write is kept";
    EXPECT_EQ(Lines(said, "saving waits"), 1) << said;
    EXPECT_EQ(Lines(said, "takes writes again"), 1) << said;
}

TEST_F(SettingsFileFaults, RefusedWritesWaitTogetherAndEachFailureAndRecoveryIsSaidOnce) {
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    store.SetInt("gold", 10);
    // One clock runs through both failures: 40 steps of half a second take it to 20 and then to
    // 40, so many tries fall due and fail under each lock.
    double now = 0;
    for (int failure = 0; failure < 2; ++failure) {
        OtherConnection other(file);
        other.Run("BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('other', 1);");
        for (int i = 0; i < 40; ++i) {
            store.SetInt("gold", 20 + i);
            store.Retry(now += 0.5);
        }
        store.SetString("playerName", "Ana");
        EXPECT_FALSE(store.persisting());
        EXPECT_EQ(store.GetInt("gold"), 59);
        EXPECT_EQ(store.unsavedKeys(), (std::vector<std::string>{"gold", "playerName"}));
        EXPECT_FALSE(store.Flush()) << "still locked";
        other.Run("COMMIT");
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(store.persisting());
        EXPECT_EQ(OnDisk(file, "gold"), "59");
        EXPECT_EQ(OnDisk(file, "playerName"), "Ana");
    }
    store.SetInt("gold", 40);
    EXPECT_EQ(OnDisk(file, "gold"), "40") << "healthy again: writes go straight through";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said, "tries again"), 2) << said;
    EXPECT_EQ(Lines(said, "takes writes again"), 2) << said;
    // One failure message and one recovery message for each of the two locks; the many refused
    // tries in between add none.
    EXPECT_EQ(Lines(said, "swivel: "), 4) << said;
}

TEST_F(SettingsFileFaults, TheWorldTriesAgainAboutASecondAfterALockHeldAWriteBack) {
    engine::WorldConfig config;
    config.settingsFile = file;
    testing::internal::CaptureStderr();
    engine::World world(config);
    {
        OtherConnection other(file);
        other.Run("BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('other', 1);");
        world.store().SetInt("level", 4);
        other.Run("COMMIT");
    }
    // 30 frames are half a second, too soon for a try. The 31 below bring the clock to 61/60 s,
    // one frame past the second.
    for (int frame = 0; frame < 30; ++frame)
        world.Frame(1.0 / 60.0);
    EXPECT_EQ(OnDisk(file, "level"), "");
    for (int frame = 0; frame < 31; ++frame)
        world.Frame(1.0 / 60.0);
    EXPECT_EQ(OnDisk(file, "level"), "4");
    testing::internal::GetCapturedStderr();
}

TEST_F(SettingsFileFaults, AWriteThatFindsTheDiskFullLandsOnceThereIsRoom) {
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    store.SetInt("gold", 10);
    // Twice the limit set below, so no file can hold it until the limit is gone.
    const std::string big(512 * 1024, 'x');
    {
        FileSizeLimit full(256 * 1024);
        store.SetString("skin", big);
        store.SetInt("gold", 20);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.persisting());
    }
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(OnDisk(file, "gold"), "20");
    EXPECT_EQ(OnDisk(file, "skin").size(), big.size());
    testing::internal::GetCapturedStderr();
    // Opened while the first store still is, so the values must have reached the file without the
    // help of a close.
    SettingsStore reopened(file, &log);
    EXPECT_EQ(reopened.GetInt("gold"), 20);
    EXPECT_TRUE(Aside().empty());
}

TEST_F(SettingsFileFaults, ATransactionReachesTheFileWholeOrNotAtAll) {
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    {
        SettingsStore::Transaction together(store);
        store.SetInt("level", 2);
        store.SetInt("rewardOwed", 100);
        EXPECT_EQ(store.GetInt("level"), 2) << "reads see the writes at once";
        EXPECT_EQ(OnDisk(file, "level"), "") << "nothing reaches the file before the end";
    }
    EXPECT_EQ(OnDisk(file, "level"), "2");
    EXPECT_EQ(OnDisk(file, "rewardOwed"), "100");

    OtherConnection other(file);
    other.Run("BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('other', 1);");
    {
        SettingsStore::Transaction together(store);
        store.SetInt("gold", 10);
        store.SetInt("rewardOwed", 90);
    }
    // The transaction has ended and been refused by now, so releasing the lock writes none of it:
    // the file keeps rewardOwed at 100 and has no gold until Flush sends both.
    other.Run("COMMIT");
    EXPECT_EQ(OnDisk(file, "gold"), "");
    EXPECT_EQ(OnDisk(file, "rewardOwed"), "100") << "a refused transaction leaves no half behind";
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(OnDisk(file, "gold"), "10");
    EXPECT_EQ(OnDisk(file, "rewardOwed"), "90");
    testing::internal::GetCapturedStderr();
}

TEST_F(SettingsFileFaults, KeptCopiesOfDamagedFilesNeverReplaceEachOther) {
    // Each round's file is filled with its own letter, so the first byte of a kept copy tells
    // which round it came from.
    for (char fill : {'a', 'b', 'c'}) {
        {
            std::ofstream junk(file, std::ios::binary | std::ios::trunc);
            junk << std::string(8192, fill);
        }
        testing::internal::CaptureStderr();
        EXPECT_TRUE(SettingsStore(file, &log).persisting());
        testing::internal::GetCapturedStderr();
        // The journal and its index go too, or they would lie beside the next round's junk and
        // belong to another file.
        for (const char* companion : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + companion);
    }
    std::vector<char> kept;
    for (const auto& copy : Aside()) {
        std::ifstream in(copy, std::ios::binary);
        kept.push_back(static_cast<char>(in.get()));
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<char>{'a', 'b', 'c'}));
}

TEST_F(SettingsFileFaults, ATableThatIsNotOursIsMovedAsideAndKept) {
    {
        // The scope closes this connection before the store opens. The file is sound SQLite; it is
        // the table's columns that differ from the store's key and value.
        OtherConnection other(file);
        other.Run(
            "CREATE TABLE settings(name TEXT, amount INTEGER); INSERT INTO settings "
            "VALUES('gold', 5)");
    }
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    store.SetInt("gold", 7);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(Aside().size(), 1u);
    EXPECT_TRUE(store.persisting());
    EXPECT_EQ(OnDisk(file, "gold"), "7");
}

struct StoredGold {
    const char* sql;  // the value as another program wrote it
    // -1 is also the fallback the test passes, so here it means that no value could be read.
    int reads;
    const char* said;  // part of the one message, or "" for none
};

class WronglyTypedGold : public StoreFileTest, public testing::WithParamInterface<StoredGold> {};

TEST_P(WronglyTypedGold, ReadsExactlyWhatCanBeReadAndSaysWhatCannot) {
    SaveGold(file, 1);
    {
        OtherConnection other(file);
        other.Run(std::string("UPDATE settings SET value = ") + GetParam().sql +
                  " WHERE key = 'gold'");
    }
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    const int first = store.GetInt("gold", -1);
    const int second = store.GetInt("gold", -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, GetParam().reads);
    EXPECT_EQ(second, GetParam().reads);
    if (*GetParam().said) {
        EXPECT_EQ(Lines(said, GetParam().said), 1) << said;
        EXPECT_EQ(Lines(said, "\"gold\""), 1) << said;
    } else {
        EXPECT_EQ(said, "");
    }
}

// 4294967396 is 2^32 + 100, so cutting it to 32 bits would give 100 where the clamp gives INT_MAX.
// '1e-400' is too small for a double and would become 0 in a plain conversion, yet it must not be
// read as a whole number. A leading space spoils a text, while '150.0' and a blob of digits are
// read.
INSTANTIATE_TEST_SUITE_P(
    Values, WronglyTypedGold,
    testing::Values(StoredGold{"'150'", 150, ""}, StoredGold{"150.0", 150, ""},
                    StoredGold{"'-7'", -7, ""}, StoredGold{"'150.0'", 150, ""},
                    StoredGold{"CAST('150' AS BLOB)", 150, ""},
                    StoredGold{"4294967396", INT_MAX, "beyond the 32-bit range"},
                    StoredGold{"-4294967396", INT_MIN, "beyond the 32-bit range"},
                    StoredGold{"'4294967396'", INT_MAX, "beyond the 32-bit range"},
                    StoredGold{"1e300", INT_MAX, "beyond the 32-bit range"},
                    StoredGold{"150.5", -1, "not a whole number"},
                    StoredGold{"'lots'", -1, "not a whole number"},
                    StoredGold{"' 150'", -1, "not a whole number"},
                    StoredGold{"'1e-400'", -1, "not a whole number"},
                    StoredGold{"x'00ff'", -1, "not a whole number"}));

struct DamagedIndex {
    const char* name;
    const char* afterDamage;  // what another program then wrote, or ""
    bool rebuilt;
};

void PrintTo(const DamagedIndex& value, std::ostream* out) {
    *out << value.name;
}

class KeyIndexDamage : public StoreFileTest, public testing::WithParamInterface<DamagedIndex> {};

// Before, the upsert could not find the key and gave it a second row.
TEST_P(KeyIndexDamage, IsRebuiltFromTheRowsOrTheFileIsKeptAsFound) {
    SaveGold(file, 150);
    EmptyTheKeyIndex(file);
    // With the index empty, SQLite cannot see that gold exists, so the INSERT succeeds and leaves
    // two rows, 150 and 7. No rebuilt unique index could hold both, which is why that file is set
    // aside.
    if (*GetParam().afterDamage)
        OtherConnection(file).Run(GetParam().afterDamage);
    // Taken after the damage and before the store opens, for comparing with the kept copy byte by
    // byte.
    std::string found;
    {
        std::ifstream in(file, std::ios::binary);
        found.assign(std::istreambuf_iterator<char>(in), {});
    }
    testing::internal::CaptureStderr();
    {
        SettingsStore store(file, &log);
        // A rebuilt file gives back its 150; otherwise a fresh file has taken its place and the
        // default 0 is read.
        EXPECT_EQ(store.GetInt("gold"), GetParam().rebuilt ? 150 : 0);
        store.SetInt("gold", 5);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said, GetParam().rebuilt ? "rebuilt" : "unreadable"), 1) << said;
    EXPECT_TRUE(testing_support::FileIsIntact(file));
    EXPECT_EQ(testing_support::ReadSavedFile(file).count("gold"), 1u);
    EXPECT_EQ(OnDisk(file, "gold"), "5");
    if (GetParam().rebuilt) {
        EXPECT_TRUE(Aside().empty());
        return;
    }
    ASSERT_EQ(Aside().size(), 1u);
    std::ifstream kept(Aside()[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), found);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, KeyIndexDamage,
                         testing::Values(DamagedIndex{"IndexLostItsRows", "", true},
                                         DamagedIndex{"KeyWrittenTwiceSince",
                                                      "INSERT INTO settings VALUES('gold', 7)",
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
