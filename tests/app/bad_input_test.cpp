/*
 * Runs the game as a child process with arguments, files and devices it must refuse, and checks
 * how it ends and what it says. Each BadRun is one case: the BadInput fixture builds a scratch
 * folder of awkward files, replaces the marks in the arguments with real paths, and the test waits
 * under a watchdog before judging the exit status and the captured text. The UsageMistakes tests
 * need no such files, only an output file in the temporary folder, and compare short messages and
 * the beginnings of the help and version texts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"

namespace {
namespace fs = std::filesystem;

// One run and its expected end. The last two fields default to empty strings, so most rows stop
// after the expected text.
struct BadRun {
    const char* name;
    // "{dir}" stands for a scratch folder, "{file}" for a file, "{scratch}" for the folder
    // holding them and the links and pipes below, "{script}" for the script
    std::vector<std::string> args;
    // 2 is for arguments or scripts refused up front, 1 for a folder, input or output file that
    // fails, and 3 for a script action that fails while the script runs.
    int exitCode;
    // A fragment to be found somewhere in the output, so a row can leave out the scratch path,
    // which changes with each process.
    const char* says;
    const char* script = "";  // written to {script}, with the marks above replaced
    const char* absent = "";  // a path the run must not create
};

class BadInput : public testing::TestWithParam<BadRun> {
protected:
    void SetUp() override {
        // The process id and case name keep tests that run in parallel apart. A process id can
        // come round again, so leftovers under the same name are removed before the folder is
        // filled.
        scratch = fs::temp_directory_path() /
                  ("swivel-bad-input-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(scratch);
        fs::create_directories(scratch / "folder");
        std::ofstream(scratch / "file") << "not a folder";
        std::ofstream(scratch / "binary.script") << "wait 0.1\n\x1b[2J\x07\x01 x\n";
        // 9 << 20 is 9437184 bytes, or 9216 KiB, which is over the 8192 KiB named in the expected
        // message. Only the case that needs this file pays for writing it.
        if (std::string(GetParam().name) == "ScriptTooLarge")
            std::ofstream(scratch / "big.script") << std::string(9 << 20, '#');
        // The link has an ordinary file name but leads to a device that never reaches its end, so
        // a check has to look at the link's target and not at the link or its name.
        fs::create_symlink("/dev/zero", scratch / "zero.json");
        // Nothing ever writes to this pipe, so a plain blocking open for reading would wait
        // forever. The game has to look at the file type before opening it.
        ASSERT_EQ(mkfifo((scratch / "fifo.json").c_str(), 0600), 0);
        // Cases without a script get an empty file here, which does no harm because their
        // arguments do not name it.
        std::ofstream(scratch / "case.script") << Marked(GetParam().script);
    }
    void TearDown() override { fs::remove_all(scratch); }

    // Replaces every occurrence of each mark, so "{file}/below" becomes the path of the scratch
    // file followed by "/below". The search starts again from the beginning after each replacement
    // and ends because the inserted paths do not contain the mark. It reads scratch, so SetUp must
    // have set that first.
    std::string Marked(std::string text) const {
        for (const auto& [mark, path] :
             {std::pair{"{dir}", scratch / "folder"}, std::pair{"{file}", scratch / "file"},
              std::pair{"{script}", scratch / "case.script"}, std::pair{"{scratch}", scratch}}) {
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
                text.replace(at, std::string(mark).size(), path.string());
        }
        return text;
    }
    // Expands the marks argument by argument, so a path containing spaces still reaches the game
    // as a single argument.
    std::vector<std::string> Args() const {
        std::vector<std::string> args;
        for (const std::string& arg : GetParam().args)
            args.push_back(Marked(arg));
        return args;
    }

    fs::path scratch;
};

// Each mistake ends the run at once with its exit code and a sentence that names it; none runs
// forever, reads without end, crashes or passes for success (a run still going after 20 s, or
// past 100 MiB read, is killed and fails).
TEST_P(BadInput, EndsTheRunWithAClearError) {
    testing_support::GameProcess run(Args(), scratch / "out");
    const testing_support::Watched watched = run.WaitWatched();
    const int status = watched.status;
    const std::string said = testing_support::ReadText(scratch / "out");
    // The watchdog's verdict comes first, because a run it killed did not exit by itself and would
    // otherwise only show up as an unexplained signal.
    ASSERT_EQ(watched.killedFor, "") << said;
    // WEXITSTATUS means something only for a process that exited normally, so a crash has to stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status)) << said;
    // Tests the first character: the default empty string means there is no path to check.
    if (*GetParam().absent) {
        EXPECT_FALSE(fs::exists(Marked(GetParam().absent))) << GetParam().absent;
    }
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exitCode) << said;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would be
    // negative there and count as control bytes.
    for (char c : said)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "raw control byte";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BadInput,
    testing::Values(
        BadRun{"SecondsNan", {"--headless", "--seconds", "nan"}, 2, "--seconds needs"},
        BadRun{"SecondsHuge", {"--headless", "--seconds", "1e12"}, 2, "--seconds needs"},
        BadRun{
            "ScriptDevice", {"--headless", "--script", "/dev/zero"}, 2, "is a device, not a file"},
        BadRun{"ScriptFolder", {"--headless", "--script", "{dir}"}, 2, "is a folder, not a file"},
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
        BadRun{
            "AnalyticsDataDirIsAFile", {"analytics", "--data-dir", "{file}"}, 1, "is not a folder"},
        // Inputs that never end, or never start.
        BadRun{"AdsDevZero",
               {"--headless", "--ads", "/dev/zero"},
               1,
               "/dev/zero: the ads override file is a device, not a file"},
        BadRun{"AdsLinkToDevZero",
               {"--headless", "--ads", "{scratch}/zero.json"},
               1,
               "zero.json: the ads override file is a device, not a file"},
        BadRun{"AdsFifo",
               {"--headless", "--ads", "{scratch}/fifo.json"},
               1,
               "fifo.json: the ads override file is a pipe, not a file"},
        BadRun{"ScriptLinkToDevZero",
               {"--headless", "--script", "{scratch}/zero.json"},
               2,
               "zero.json is a device, not a file"},
        BadRun{"ScriptFifo",
               {"--headless", "--script", "{scratch}/fifo.json"},
               2,
               "fifo.json is a pipe, not a file"},
        // Outputs that cannot be written.
        BadRun{"RecordFull",
               {"--headless", "--scene", "MainScene", "--seconds", "0.1", "--record", "/dev/full"},
               1,
               "cannot write the recording /dev/full (No space left on device)"},
        BadRun{"TraceFull",
               {"--headless", "--scene", "MainScene", "--seconds", "0.1", "--trace", "/dev/full"},
               1,
               "cannot write the trace file /dev/full (No space left on device)"},
        BadRun{"ScreenshotFull",
               {"--headless", "--render", "--scene", "MainScene", "--seconds", "0.1",
                "--screenshot", "/dev/full"},
               1,
               "cannot write the screenshot /dev/full (No space left on device)"},
        BadRun{"ScreenshotMissingFolder",
               {"--headless", "--render", "--scene", "MainScene", "--seconds", "0.1",
                "--screenshot", "{scratch}/missing/shot.png"},
               1,
               "missing/shot.png (No such file or directory)",
               "",
               "{scratch}/missing"},
        BadRun{"SimCsvFull",
               {"sim", "--levels", "1..1", "--runs", "1", "--jobs", "1", "--style", "careful",
                "--csv", "/dev/full", "--chart", "{scratch}/chart.png"},
               1,
               "cannot write the table /dev/full (No space left on device)"},
        BadRun{"SimChartFull",
               {"sim", "--levels", "1..1", "--runs", "1", "--jobs", "1", "--style", "careful",
                "--chart", "/dev/full"},
               1,
               "cannot write the chart /dev/full (No space left on device)"},
        BadRun{"ScriptScreenshotFull",
               {"--headless", "--render", "--scene", "MainScene", "--script", "{script}"},
               3,
               "line 2: cannot write the screenshot /dev/full (No space left on device)",
               "wait 0.1\nscreenshot /dev/full\n"},
        BadRun{"ScriptScreenshotFolder",
               {"--headless", "--render", "--scene", "MainScene", "--script", "{script}"},
               3,
               "folder (Is a directory)",
               "wait 0.1\nscreenshot {dir}\n"},
        BadRun{"ScriptScreenshotMissingFolder",
               {"--headless", "--render", "--scene", "MainScene", "--script", "{script}"},
               3,
               "line 2: cannot write the screenshot",
               "wait 0.1\nscreenshot {scratch}/missing/shot.png\n",
               "{scratch}/missing"}),
    [](const testing::TestParamInfo<BadRun>& info) { return std::string(info.param.name); });

// A usage mistake is one line, naming the option and pointing at the help, never the whole help.
TEST(UsageMistakes, AreOneLineThatNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // One output file serves all the runs in turn, so each run's text is read before the next run
    // starts.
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
        // Compares the whole text, not a fragment, so extra lines such as the full help would
        // fail.
        EXPECT_EQ(testing_support::ReadText(out), c.says);
    }
    fs::remove(out);
}

TEST(UsageMistakes, TheVersionAndTheHelpAreOneFlagAway) {
    const fs::path out = fs::temp_directory_path() / ("swivel-version-" + std::to_string(getpid()));
    testing_support::GameProcess version({"--version"}, out);
    ASSERT_EQ(version.Wait(), 0);
    // rfind with position 0 can match only at the very start, which makes this a prefix test that
    // does not depend on the version number.
    EXPECT_EQ(testing_support::ReadText(out).rfind("swivel ", 0), 0u);
    testing_support::GameProcess help({"-h"}, out);
    ASSERT_EQ(help.Wait(), 0);
    EXPECT_EQ(testing_support::ReadText(out).rfind("usage: swivel [--headless]", 0), 0u);
    fs::remove(out);
}

}  // namespace
