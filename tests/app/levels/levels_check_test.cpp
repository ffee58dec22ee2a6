/*
 * Drives the levels command through `levels::RunLevels` with string streams in place of the
 * terminal, and judges it by its exit status and the text it prints. The fixture's tests put level
 * files into a scratch folder, hand their paths to the command and look for the expected lines.
 * The statuses expected are 0 for a run that went well, 1 for a level file that breaks a rule and
 * 2 for a command line that is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/levels/levels_command.h"
#include "content/formats/level_file.h"

namespace {
namespace fs = std::filesystem;

class LevelsCheck : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder_ = fs::temp_directory_path() / ("swivel-levels-check-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The stream is a temporary, so the file is flushed and closed before its path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path file = folder_ / name;
        std::ofstream(file) << text;
        return file.string();
    }

    // Puts the files between `check` and its options and returns the exit status. `printed` gets
    // all of the output first and then all of the errors, so it doesn't show how the two were
    // interleaved.
    int Check(const std::vector<std::string>& files, std::string& printed) {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), files.begin(), files.end());
        args.insert(args.end(), {"--runs", "1", "--jobs", "1"});
        std::ostringstream out, err;
        const int status = levels::RunLevels(args, out, err, false);
        printed = out.str() + err.str();
        return status;
    }

    fs::path folder_;
};

// A hand-made track broken twice: the right wall open for four units, and a row of blocks from
// wall to wall with no way past it.
const char* kBroken = R"({"name": "Broken", "pieces": [
    {"type": "floor", "x": [-6, 6], "z": [-75, 0]},
    {"type": "wall", "x": [-6.6, -6], "z": [-75, 0.6], "height": 1.2},
    {"type": "wall", "x": [6, 6.6], "z": [-75, -40], "height": 1.2},
    {"type": "wall", "x": [6, 6.6], "z": [-36, 0.6], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [-75.6, -75], "height": 1.2},
    {"type": "wall", "x": [-6.6, 6.6], "z": [0, 0.6], "height": 1.6},
    {"type": "block", "x": [-6, -0.4], "z": [-30, -29], "height": 1},
    {"type": "block", "x": [0.4, 6], "z": [-30, -29], "height": 1}]})";

TEST_F(LevelsCheck, SaysWhichRulesAHandBrokenLayoutBreaks) {
    std::string printed;
    EXPECT_EQ(Check({Write("broken.json", kBroken)}, printed), 1);
    EXPECT_NE(printed.find("broken.json (as level 10:"), std::string::npos) << printed;
    EXPECT_NE(printed.find("  walls hold: the right wall is open from z -40 to -36"),
              std::string::npos)
        << printed;
    // The two blocks leave x -0.4 to 0.4 open, 0.8 units where 1.6 are needed. The z reported is
    // half a lane, 0.8, before the row's edge at -30.
    EXPECT_NE(printed.find("  a way through: no lane 1.6 units wide gets past z -30.8"),
              std::string::npos)
        << printed;
}

TEST_F(LevelsCheck, TellsAFileTheGameWouldRefuse) {
    std::string printed;
    const std::string file =
        Write("level07.json", R"({"name": "No floor", "pieces": [{"type": "lava"}]})");
    // A file that can't be read as a level counts as a broken rule, status 1, not as a bad command
    // line.
    EXPECT_EQ(Check({file}, printed), 1);
    EXPECT_NE(printed.find("level07.json: breaks 1 rule\n  the content check: "), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("\"type\" is \"lava\""), std::string::npos) << printed;
}

TEST(LevelsCommand, RefusesABadCommandLine) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"fly"},
                                               {"check"},
                                               {"check", "a.json", "--runs", "0"},
                                               {"generate", "--tier", "11", "--seed", "1"},
                                               {"generate", "--seed", "1"},
                                               {"build", "--colour", "red"}}) {
        // Fresh streams for each case, so a usage text left by an earlier one can't satisfy the
        // check.
        std::ostringstream out, err;
        EXPECT_EQ(levels::RunLevels(args, out, err, false), 2) << testing::PrintToString(args);
        EXPECT_NE(err.str().find("usage: swivel levels"), std::string::npos) << err.str();
    }
}

// What `generate` writes is a level file the game reads, and the same for the same seed.
TEST_F(LevelsCheck, GenerateWritesALayoutTheGameReads) {
    const std::string file = (folder_ / "level05.json").string();
    std::ostringstream out, err;
    ASSERT_EQ(levels::RunLevels({"generate", "--tier", "5", "--seed", "123", "--out", file}, out,
                                err, false),
              0)
        << err.str();
    const content::LevelLayout layout = content::LoadLevel(file);
    // Stops here if the mark is absent, since the next line reads through it.
    ASSERT_TRUE(layout.generated);
    EXPECT_EQ(layout.generated->tier, 5);
    EXPECT_NE(out.str().find("(tier 5, seed 123) written to " + file), std::string::npos)
        << out.str();
    // Without `--out` the level itself goes to the output stream, which must match the written
    // file byte for byte.
    std::ostringstream again;
    ASSERT_EQ(levels::RunLevels({"generate", "--tier", "5", "--seed", "123"}, again, err, false),
              0);
    std::ifstream written(file);
    EXPECT_EQ(again.str(), std::string(std::istreambuf_iterator<char>(written), {}));
}

}  // namespace
