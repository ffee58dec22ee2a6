#include "platform/system/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;
using engine::OutputError;
using engine::OutputFile;
using Mode = OutputFile::Mode;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OutputFileTest : public testing::Test {
protected:
    // Everything in the folder but the given names: a temporary left behind shows here.
    std::vector<std::string> Others(const std::vector<std::string>& known) const {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end())
                others.push_back(name);
        }
        return others;
    }
    std::string Failure(const std::function<void()>& write) const {
        try {
            write();
        } catch (const OutputError& error) {
            return error.what();
        }
        return "written";
    }

    const testing_support::TempFolder temp{"output"};
    const fs::path folder = temp.path();
};

// Until it is closed a whole file is not under its name, and the old one is as it was.
TEST_F(OutputFileTest, AWholeFileTakesItsNameOnlyWhenClosed) {
    const fs::path file = folder / "table.csv";
    std::ofstream(file) << "old";
    OutputFile out(file, "the table", Mode::Whole);
    out.Write(std::string(200 * 1024, 'x'));  // past what is held back, so some is on disk
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Others({"table.csv"}).size(), 1u);
    out.Close();
    EXPECT_EQ(Read(file), std::string(200 * 1024, 'x'));
    EXPECT_TRUE(Others({"table.csv"}).empty());
}

TEST_F(OutputFileTest, AWholeFileNotClosedLeavesNothingBehind) {
    {
        OutputFile out(folder / "shot.png", "the screenshot", Mode::Whole);
        out.Write("half a picture");
    }
    EXPECT_TRUE(Others({}).empty());
}

// A link goes on pointing at the file it named, which gets the new text.
TEST_F(OutputFileTest, AWholeFileThroughALinkReplacesWhatTheLinkNames) {
    std::ofstream(folder / "real.csv") << "old";
    fs::create_symlink(folder / "real.csv", folder / "link.csv");
    engine::WriteWholeFile(folder / "link.csv", "new", "the table");
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_EQ(Read(folder / "real.csv"), "new");
    EXPECT_TRUE(Others({"real.csv", "link.csv"}).empty());
}

TEST_F(OutputFileTest, AStreamedFileHoldsEachFlushedLineAtOnce) {
    OutputFile out(folder / "trace.jsonl", "the trace file", Mode::Streamed);
    out.Write("{\"ev\": \"scene\"}\n");
    ASSERT_TRUE(out.Flush());
    EXPECT_EQ(Read(folder / "trace.jsonl"), "{\"ev\": \"scene\"}\n");
    out.Close();
    EXPECT_TRUE(Others({"trace.jsonl"}).empty());
}

// What is not a regular file is written in place: renaming over a pipe or a device would put a
// file where it was.
TEST_F(OutputFileTest, APipeOrADeviceIsWrittenInPlaceAndItsFailuresReported) {
    for (const Mode mode : {Mode::Whole, Mode::Streamed}) {
        const fs::path pipe = folder / "pipe";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // Held open for reading and writing, so that the writer below need not wait for a reader.
        const int reader = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        OutputFile out(pipe, "the table", mode);
        out.Write("through");
        out.Close();
        char got[16] = {};
        EXPECT_EQ(read(reader, got, sizeof got), 7);
        EXPECT_STREQ(got, "through");
        close(reader);
        EXPECT_TRUE(fs::is_fifo(pipe));
        fs::remove(pipe);

        OutputFile full("/dev/full", "the trace file", mode);
        full.Write("a line\n");
        EXPECT_FALSE(full.Flush());
        full.Write("and the next, which is dropped\n");
        ASSERT_TRUE(full.failure());
        EXPECT_EQ(*full.failure(),
                  "cannot write the trace file /dev/full (No space left on device)");
        EXPECT_EQ(Failure([&] { full.Close(); }), *full.failure());
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
    EXPECT_TRUE(Others({}).empty());
}

// Nothing creates a folder that is not there; a folder is no file to write.
TEST_F(OutputFileTest, AMissingFolderOrAFolderIsRefusedByName) {
    const fs::path missing = folder / "missing" / "shot.png";
    EXPECT_EQ(Failure([&] { engine::WriteWholeFile(missing, "png", "the screenshot"); }),
              "cannot write the screenshot " + missing.string() + " (No such file or directory)");
    EXPECT_FALSE(fs::exists(folder / "missing"));
    for (const Mode mode : {Mode::Whole, Mode::Streamed}) {
        EXPECT_EQ(Failure([&] { OutputFile(folder, "the screenshot", mode); }),
                  "cannot write the screenshot " + folder.string() + " (Is a directory)");
    }
    EXPECT_TRUE(Others({}).empty());
}

// A disk that fills mid-write (here, a file-size limit): the old file stays whole, no
// temporary is left, and the failure names the file.
TEST_F(OutputFileTest, AWriteCutShortKeepsTheOldFile) {
    const fs::path file = folder / "recording.script";
    std::ofstream(file) << "the old recording";
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{}, saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    limit = saved;
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string failure = Failure([&] {
        OutputFile out(file, "the recording", Mode::Whole);
        out.Write(std::string(5000, 'x'));
        out.Close();
    });
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(failure, "cannot write the recording " + file.string() + " (File too large)");
    EXPECT_EQ(Read(file), "the old recording");
    EXPECT_TRUE(Others({"recording.script"}).empty());
}

}  // namespace
