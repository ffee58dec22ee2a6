#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_targets.h"

namespace {
namespace fs = std::filesystem;

struct Target {
    const char* folder;  // under tests/corpus
    void (*feed)(std::string_view);
};

class CorpusReplay : public testing::TestWithParam<Target> {};

// Every seed and every input a fuzzer once broke the code with, fed again: each must be handled.
TEST_P(CorpusReplay, HandlesEveryKeptInput) {
    const fs::path folder = fs::path(SWIVEL_CORPUS_DIR) / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        testing::internal::CaptureStderr();
        GetParam().feed(bytes);
        testing::internal::GetCapturedStderr();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, CorpusReplay,
                         testing::Values(Target{"script_parser", fuzz::ScriptParser},
                                         Target{"level_file", fuzz::LevelFile},
                                         Target{"catalogue_file", fuzz::CatalogueFile},
                                         Target{"saved_records", fuzz::SavedRecords},
                                         Target{"settings_file", fuzz::SettingsFile},
                                         Target{"ads_file", fuzz::AdsFile},
                                         Target{"text_layout", fuzz::TextLayout}),
                         [](const testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.folder);
                         });

}  // namespace
