#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {
namespace fs = std::filesystem;

struct BadRun {
    const char* name;
    std::vector<std::string> args;  // "{dir}" stands for a scratch folder, "{file}" for a file
    int exitCode;
    const char* says;
};

class BadInput : public testing::TestWithParam<BadRun> {
protected:
    void SetUp() override {
        scratch = fs::temp_directory_path() /
                  ("swivel-bad-input-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(scratch);
        fs::create_directories(scratch / "folder");
        std::ofstream(scratch / "file") << "not a folder";
        std::ofstream(scratch / "binary.script") << "wait 0.1\n\x1b[2J\x07\x01 x\n";
        if (std::string(GetParam().name) == "ScriptTooLarge")
            std::ofstream(scratch / "big.script") << std::string(9 << 20, '#');
    }
    void TearDown() override { fs::remove_all(scratch); }

    std::vector<std::string> Args() const {
        std::vector<std::string> args;
        for (std::string arg : GetParam().args) {
            for (const auto& [mark, path] :
                 {std::pair{"{dir}", scratch / "folder"}, std::pair{"{file}", scratch / "file"},
                  std::pair{"{scratch}", scratch}}) {
                if (auto at = arg.find(mark); at != std::string::npos)
                    arg.replace(at, std::string(mark).size(), path.string());
            }
            args.push_back(arg);
        }
        return args;
    }

    fs::path scratch;
};

// Each mistake ends the run at once with its exit code and a sentence that names it; none runs
// forever, reads without end, crashes or passes for success.
TEST_P(BadInput, EndsTheRunWithAClearError) {
    testing_support::GameProcess run(Args(), scratch / "out");
    const int status = run.Wait();
    const std::string said = testing_support::ReadText(scratch / "out");
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exitCode) << said;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    for (char c : said)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "raw control byte";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BadInput,
    testing::Values(
        BadRun{"SecondsNan", {"--headless", "--seconds", "nan"}, 2, "--seconds needs"},
        BadRun{"SecondsHuge", {"--headless", "--seconds", "1e12"}, 2, "--seconds needs"},
        BadRun{"ScriptDevice", {"--headless", "--script", "/dev/zero"}, 2, "is not a file"},
        BadRun{"ScriptFolder", {"--headless", "--script", "{dir}"}, 2, "is not a file"},
        BadRun{"ScriptTooLarge",
               {"--headless", "--script", "{scratch}/big.script"},
               2,
               "is larger than 8192 KiB"},
        BadRun{"ScriptBinary",
               {"--headless", "--script", "{scratch}/binary.script"},
               2,
               "line 2: unknown action '\\x1b[2J\\x07\\x01'"},
        BadRun{"DataDirIsAFile",
               {"--headless", "--data-dir", "{file}", "--seconds", "0"},
               1,
               "is not a folder"},
        BadRun{"DataDirUncreatable",
               {"--headless", "--data-dir", "{file}/below", "--seconds", "0"},
               1,
               "cannot create the data folder"},
        BadRun{"AnalyticsDataDirIsAFile",
               {"analytics", "--data-dir", "{file}"},
               1,
               "is not a folder"}),
    [](const testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

// A usage mistake is one line, naming the option and pointing at the help, never the whole help.
TEST(UsageMistakes, AreOneLineThatNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const fs::path out = fs::temp_directory_path() / ("swivel-usage-" + std::to_string(getpid()));
    for (const Case& c :
         {Case{{"--bogus"}, "swivel: unknown option --bogus; see swivel --help\n"},
          Case{
              {"--headless", "--seconds=soon"},
              "swivel: --seconds needs a number of seconds from 0 to 1000000; see swivel --help\n"},
          Case{{"--demo=yes"}, "swivel: --demo takes no value; see swivel --help\n"},
          Case{{"sim", "--jobs", "none"},
               "swivel sim: --jobs needs a whole number of workers, 1 or more; see swivel sim "
               "--help\n"},
          Case{{"analytics", "--verbose"},
               "swivel analytics: unknown option --verbose; see swivel analytics --help\n"}}) {
        testing_support::GameProcess run(c.args, out);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << c.args[0];
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.args[0];
        EXPECT_EQ(testing_support::ReadText(out), c.says);
    }
    fs::remove(out);
}

TEST(UsageMistakes, TheVersionAndTheHelpAreOneFlagAway) {
    const fs::path out = fs::temp_directory_path() / ("swivel-version-" + std::to_string(getpid()));
    testing_support::GameProcess version({"--version"}, out);
    ASSERT_EQ(version.Wait(), 0);
    EXPECT_EQ(testing_support::ReadText(out).rfind("swivel ", 0), 0u);
    testing_support::GameProcess help({"-h"}, out);
    ASSERT_EQ(help.Wait(), 0);
    EXPECT_EQ(testing_support::ReadText(out).rfind("usage: swivel [--headless]", 0), 0u);
    fs::remove(out);
}

}  // namespace
