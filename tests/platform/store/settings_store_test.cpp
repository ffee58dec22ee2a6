/*
 * Checks the basic behaviour of the settings store, first in memory and then over a file, along
 * with read-only access to the file and the JSON text of records. The in-memory tests set values
 * and read them back or follow the trace; the file tests mostly write through one store and read
 * through a second one on the same path. The record tests turn a struct into text and text into a
 * struct.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/store/json_record.h"
#include "platform/store/settings_store.h"
#include "platform/store/sqlite_settings_file.h"
#include "platform/store/store_file_fixture.h"

namespace {
using namespace engine;
using testing_support::StoreFileTest;
namespace fs = std::filesystem;

TEST(SettingsStoreTest, ReadsGiveDefaultsAndWritesAreVisibleAtOnce) {
    SettingsStore store;
    EXPECT_EQ(store.GetInt("level"), 0);
    EXPECT_EQ(store.GetInt("level", 1), 1);
    EXPECT_EQ(store.GetString("name", "none"), "none");
    store.SetInt("level", 3);
    store.SetString("name", "Ana");
    EXPECT_EQ(store.GetInt("level", 1), 3);
    EXPECT_EQ(store.GetString("name"), "Ana");
}

TEST(SettingsStoreTest, AKeyHoldsOneValueOfOneType) {
    SettingsStore store;
    store.SetInt("k", 5);
    store.SetString("k", "five");
    // The second write replaced both value and type, so an integer read finds nothing it can use
    // and returns the fallback.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "five");
    store.SetInt("k", 6);
    EXPECT_EQ(store.GetString("k", "gone"), "gone");
}

TEST(SettingsStoreTest, WritesAreTracedWithWhatIsSavedTogether) {
    Trace trace;
    trace.KeepInMemory(true);
    SettingsStore store;
    store.SetTrace(&trace);
    store.SetInt("level", 2);
    store.SetString("playerName", "Bo");
    {
        // Outside a transaction a write is followed by its own save event; these three share one
        // at the end. That save, event 7, lists gold once although it was set twice, and
        // rewardOwed although its value is 0.
        SettingsStore::Transaction together(store);
        store.SetInt("gold", 5);
        store.SetInt("gold", 6);
        store.SetInt("rewardOwed", 0);
    }
    std::vector<std::string> kinds;
    for (const auto& event : trace.events())
        kinds.push_back(event["ev"]);
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"store.int", "store.save", "store.str", "store.save",
                                        "store.int", "store.int", "store.int", "store.save"}));
    EXPECT_EQ(trace.events()[0]["key"], "level");
    EXPECT_EQ(trace.events()[0]["value"], 2);
    EXPECT_EQ(trace.events()[2]["value"], "Bo");
    EXPECT_EQ(trace.events()[1]["keys"], Json::array({"level"}));
    EXPECT_EQ(trace.events()[7]["keys"], Json::array({"gold", "rewardOwed"}));
}

TEST_F(StoreFileTest, ValuesPersistAcrossReopen) {
    {
        SettingsStore store(file, &log);
        store.SetInt("gold", -40);
        store.SetInt("max", 2147483647);
        store.SetString("skin", "{\"a\":[]}");
        store.SetString("empty", "");
    }
    SettingsStore reopened(file, &log);
    EXPECT_EQ(reopened.GetInt("gold"), -40);
    EXPECT_EQ(reopened.GetInt("max"), 2147483647);
    EXPECT_EQ(reopened.GetString("skin"), "{\"a\":[]}");
    // A stored empty string counts as a value, so the fallback "x" is not used.
    EXPECT_EQ(reopened.GetString("empty", "x"), "");
    EXPECT_TRUE(reopened.persisting());
}

TEST_F(StoreFileTest, ACorruptFileIsMovedAsideAndAFreshOneStarts) {
    {
        std::ofstream junk(file, std::ios::binary);
        junk << std::string(8192, 'x');
    }
    testing::internal::CaptureStderr();
    SettingsStore store(file, &log);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("unreadable"), std::string::npos) << said;
    ASSERT_EQ(Aside().size(), 1u);
    EXPECT_EQ(fs::file_size(Aside()[0]), 8192u);  // the bad file is kept, not destroyed
    store.SetInt("level", 4);
    // Opened beside the live first store, so level = 4 must already be in the fresh file.
    SettingsStore reopened(file, &log);
    EXPECT_EQ(reopened.GetInt("level"), 4);
}

TEST_F(StoreFileTest, AReadOnlyFileIsReadAndRefusesWrites) {
    { SettingsStore(file, &log).SetInt("level", 5); }
    testing::internal::CaptureStderr();
    // Uses the file class directly, below the store. Refusals show in its return values and in
    // problem(), with nothing printed to stderr.
    SqliteSettingsFile readOnly(file, &log, SqliteSettingsFile::Mode::ReadOnly);
    ASSERT_TRUE(readOnly.read());
    EXPECT_EQ(std::get<int>(readOnly.values().at("level")), 5);
    EXPECT_FALSE(readOnly.writable());
    EXPECT_FALSE(readOnly.WriteAll({{"level", 6}}));
    EXPECT_FALSE(readOnly.Open());
    EXPECT_NE(readOnly.problem().find("read-only"), std::string::npos) << readOnly.problem();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the store says what it means";
    // Asked after the refused write of 6, so it shows that 5 was left in place.
    EXPECT_EQ(readOnly.ReadBack("level"), SqliteSettingsFile::Value(5));
}

struct Sample {
    bool isLock = true;
    bool isCurrent = false;
    int price = 0;
    std::vector<int> tags;
    // The fields are written in the order listed here, and a record lacking some of them is
    // refused when read.
    SWIVEL_JSON_RECORD(Sample, isLock, isCurrent, price, tags)
};

TEST(JsonRecordTest, WritesCompactTextInDeclarationOrder) {
    Sample s{false, true, 300, {1, 2}};
    EXPECT_EQ(ToJsonText(s), R"({"isLock":false,"isCurrent":true,"price":300,"tags":[1,2]})");
}

TEST(JsonRecordTest, ReadsBackAndRefusesWhatIsNotTheRecord) {
    auto back = FromJsonText<Sample>(R"({"isLock":false,"isCurrent":true,"price":7,"tags":[]})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->price, 7);
    // The last two are valid JSON objects: one gives a number where a bool belongs, the other has
    // the right type but leaves out the remaining fields. Neither is filled in from the defaults.
    for (const char* bad : {"", "not json", "[1,2]", R"({"isLock":1})", R"({"isLock":false})"}) {
        EXPECT_FALSE(FromJsonText<Sample>(bad)) << bad;
    }
}

}  // namespace
