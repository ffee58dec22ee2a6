/*
 * Feeds the stored corpus files through the fuzz targets as ordinary tests. One table drives both
 * tests: the first compares its names and folders with the fuzzer list, the second passes every
 * file of a target's folder to its function. The functions return nothing, so a replay fails by
 * crashing or throwing, not by a wrong result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {
namespace fs = std::filesystem;

struct Target {
    const char* name;    // as fuzz/targets.txt names it
    const char* folder;  // under tests/corpus
    void (*feed)(std::string_view);
};

const Target kTargets[] = {
    {"ScriptParser", "script_parser", fuzz::ScriptParser},
    {"LevelFile", "level_file", fuzz::LevelFile},
    {"CatalogueFile", "catalogue_file", fuzz::CatalogueFile},
    {"SavedRecords", "saved_records", fuzz::SavedRecords},
    {"SettingsFile", "settings_file", fuzz::SettingsFile},
    {"AdsFile", "ads_file", fuzz::AdsFile},
    {"TextLayout", "text_layout", fuzz::TextLayout},
};

// The fuzzers built and run are the lines of fuzz/targets.txt; the replay must feed the same.
TEST(FuzzTargets, TheReplayFeedsEveryListedFuzzerFromItsFolder) {
    std::ifstream list(SWIVEL_FUZZ_LIST);
    ASSERT_TRUE(list) << SWIVEL_FUZZ_LIST;
    std::vector<std::string> listed, replayed;
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string name, folder;
        // Skips blank lines, lines starting with # and lines of fewer than two words; words after
        // the second are ignored.
        if (line.empty() || line[0] == '#' || !(words >> name >> folder))
            continue;
        listed.push_back(name + " " + folder);
    }
    for (const Target& target : kTargets)
        replayed.push_back(std::string(target.name) + " " + target.folder);
    // Compares in sequence, so the table must keep the order of the list as well as its entries.
    EXPECT_EQ(replayed, listed);
}

class CorpusReplay : public testing::TestWithParam<Target> {};

// Every seed and every input a fuzzer once broke the code with, fed again: each must be handled.
TEST_P(CorpusReplay, HandlesEveryKeptInput) {
    const fs::path folder = fs::path(SWIVEL_CORPUS_DIR) / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // Reads the raw bytes whole, so line endings and zero bytes reach the target unchanged.
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // Keeps the targets' complaints out of the test output. GoogleTest allows one stderr
        // capture at a time, so each is closed before the next file.
        testing::internal::CaptureStderr();
        GetParam().feed(bytes);
        testing::internal::GetCapturedStderr();
        ++inputs;
    }
    // An empty folder would otherwise pass without testing anything.
    EXPECT_GT(inputs, 0) << "no inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, CorpusReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) {
                             // Becomes part of the test name, so folders must be unique and use
                             // only letters, digits and underscores.
                             return std::string(info.param.folder);
                         });

}  // namespace
