/*
 * Checks a SQLite VFS that counts changes to a database's files. Each test gets a fresh database
 * opened through that VFS, with a settings table holding level = 1. One test compares the counter
 * before and after each statement; the other writes through the watching VFS and reads the file
 * back through the default one.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/store/write_watch_vfs.h"
#include "support/temp_folder.h"

namespace {
using engine::WriteWatch::changes;
namespace fs = std::filesystem;

// A database through the watching VFS (not made the default, so other tests keep theirs).
class WriteWatchTest : public ::testing::Test {
protected:
    WriteWatchTest() {
        // Comes before the open, because SQLite looks a VFS up by name and refuses one that is not
        // registered.
        EXPECT_TRUE(engine::WriteWatch::Install(false));
        file = folder / "watched.sqlite";
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  engine::WriteWatch::kVfsName),
                  SQLITE_OK);
        Run("CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
        Run("INSERT INTO settings VALUES('level', 1)");
    }
    ~WriteWatchTest() override { sqlite3_close(db); }
    void Run(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

    testing_support::TempFolder folder{"watch"};
    fs::path file;
    sqlite3* db = nullptr;
};

TEST_F(WriteWatchTest, CountsWhatChangesTheFilesAndNothingElse) {
    struct Case {
        const char* sql;
        bool changes;
    } const cases[] = {
        {"SELECT value FROM settings WHERE key = 'level'", false},
        {"UPDATE settings SET value = 2 WHERE key = 'level'", true},
        {"SELECT count(*) FROM settings", false},
        {"BEGIN; INSERT INTO settings VALUES('gold', 100); ROLLBACK", true},
        {"INSERT INTO settings VALUES('gold', 100)", true},
        {"DELETE FROM settings WHERE key = 'nothing here'", false},
    };
    // The cases share one database and run in order: the rolled back 'gold' still counts as a
    // change, yet leaves its primary key free for the plain INSERT after it.
    for (const Case& c : cases) {
        const std::uint64_t before = changes();
        Run(c.sql);
        EXPECT_EQ(changes() > before, c.changes) << c.sql;
    }
}

TEST_F(WriteWatchTest, TheDataReadBackIsWhatWasWritten) {
    Run("UPDATE settings SET value = 7 WHERE key = 'level'");
    // Closing first makes the second open read from the file; db is reused, so the destructor
    // closes the new connection.
    sqlite3_close(db);
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = 'level'", -1, &read,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(read, 0), 7);
    sqlite3_finalize(read);
}

}  // namespace
