/*
 * Checks which paths ReadInputFile accepts: regular files of up to kLimit bytes, directly or
 * through a link, while devices, pipes, folders, missing and larger files are refused with a
 * reason. Each case builds its input in a temporary folder, a child process reads it, and the
 * child's answer comes back as one string to compare.
 */
#include "platform/system/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/temp_folder.h"
#include "support/watched_child.h"

namespace {
namespace fs = std::filesystem;

// 4096 bytes is the 4 KiB that the refusal message names; a file of exactly this size is still
// read, one byte more is not.
constexpr std::size_t kLimit = 4096;

struct InputCase {
    const char* name;
    // Makes the input at the given path, or gives another path to read instead.
    std::function<fs::path(const fs::path& at)> make;
    std::optional<std::string> text;  // the text read; none when the input is refused
    const char* problem;
};

// GoogleTest finds this by argument type and prints a failing case by its name instead of its raw
// bytes.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

fs::path WriteText(const fs::path& at, const std::string& text) {
    // The stream is a temporary, so the text is flushed and the file closed before the path is
    // handed on.
    std::ofstream(at, std::ios::binary) << text;
    return at;
}

class InputFileTest : public testing::TestWithParam<InputCase> {
protected:
    // Declared before folder, which is initialised from it.
    const testing_support::TempFolder temp{"input"};
    const fs::path folder = temp.path();
};

// Read in a child, so that an input that never ends or never answers fails the case rather than
// holding up the suite.
TEST_P(InputFileTest, ReadsOnlyARegularFileWithinTheLimit) {
    const InputCase& c = GetParam();
    const fs::path file = c.make(folder / "input");
    // The prefix keeps an empty file apart from a refusal: the first answers "text:", the second
    // "problem:" and its reason.
    const testing_support::ChildAnswer answer = testing_support::RunInChild([&] {
        const engine::InputFile read = engine::ReadInputFile(file, kLimit);
        return read.text ? "text:" + *read.text : "problem:" + read.problem;
    });
    ASSERT_EQ(answer.watched.killedFor, "");
    EXPECT_EQ(answer.said, c.text ? "text:" + *c.text : std::string("problem:") + c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputFileTest,
    testing::Values(
        InputCase{"Small", [](const fs::path& at) { return WriteText(at, "{\"a\": 1}\n"); },
                  "{\"a\": 1}\n", ""},
        InputCase{"Empty", [](const fs::path& at) { return WriteText(at, ""); }, "", ""},
        InputCase{"LinkToAFile",
                  [](const fs::path& at) {
                      // += works on a copy of the path, so the text goes to "input.real" while the
                      // link itself is "input".
                      fs::create_symlink(WriteText(fs::path(at) += ".real", "linked"), at);
                      return at;
                  },
                  "linked", ""},
        InputCase{"AtTheLimit",
                  [](const fs::path& at) { return WriteText(at, std::string(kLimit, 'x')); },
                  std::string(kLimit, 'x'), ""},
        InputCase{"PastTheLimit",
                  [](const fs::path& at) { return WriteText(at, std::string(kLimit + 1, 'x')); },
                  std::nullopt, "is larger than 4 KiB"},
        InputCase{"DevZero", [](const fs::path&) { return fs::path("/dev/zero"); }, std::nullopt,
                  "is a device, not a file"},
        InputCase{"LinkToDevZero",
                  [](const fs::path& at) {
                      // The reason expected is the device's own, so the kind must be judged by
                      // what the link leads to.
                      fs::create_symlink("/dev/zero", at);
                      return at;
                  },
                  std::nullopt, "is a device, not a file"},
        InputCase{"Fifo",
                  [](const fs::path& at) {
                      // Nobody opens this pipe for writing, so an ordinary blocking open for
                      // reading would wait for ever.
                      EXPECT_EQ(mkfifo(at.c_str(), 0600), 0);
                      return at;
                  },
                  std::nullopt, "is a pipe, not a file"},
        InputCase{"Folder",
                  [](const fs::path& at) {
                      fs::create_directory(at);
                      return at;
                  },
                  std::nullopt, "is a folder, not a file"},
        InputCase{"Missing", [](const fs::path& at) { return at; }, std::nullopt, "does not exist"},
        InputCase{"DanglingLink",
                  [](const fs::path& at) {
                      // The target "input.gone" is never made: the link exists, but following it
                      // finds nothing.
                      fs::create_symlink(fs::path(at) += ".gone", at);
                      return at;
                  },
                  std::nullopt, "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
