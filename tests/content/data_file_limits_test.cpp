#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "content/formats/ads_file.h"
#include "content/formats/catalogue_file.h"
#include "content/formats/level_file.h"
#include "support/temp_folder.h"
#include "support/watched_child.h"

namespace {
namespace fs = std::filesystem;

// One reader of the run's data files: it is handed the folder the bad file lies in and the
// name the file must have there, and loads it.
struct Reader {
    const char* name;
    const char* fileName;
    std::function<void(const fs::path& file)> load;
};

const Reader kReaders[] = {
    {"Level", "level01.json",
     [](const fs::path& file) { content::LoadLevels(file.parent_path()); }},
    {"Catalogue", "catalogue.json",
     [](const fs::path& file) { content::CatalogueFile::Load(file); }},
    {"Ads", "ads.json", [](const fs::path& file) { content::AdsFile::Load(file); }},
    {"AdsOverride", "override.json",
     [](const fs::path& file) {
         content::AdsFile::Load(content::DefaultAdsFile()).Override(file);
     }},
};

// Something that is no data file, made under the given name, and what the message says of it.
struct BadFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* says;
};

const BadFile kBadFiles[] = {
    {"LinkToDevZero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
     "is a device, not a file"},
    // Opened as a reader would open a file, a pipe no one writes to waits for ever.
    {"Fifo", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
     "is a pipe, not a file"},
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }, "is a folder, not a file"},
    {"TooLarge",
     [](const fs::path& file) {
         std::ofstream(file) << "{";
         fs::resize_file(file, content::kMaxDataFileBytes + 1);
     },
     "is larger than 1024 KiB"},
};

class DataFileLimits : public testing::TestWithParam<std::tuple<const Reader*, const BadFile*>> {
protected:
    const testing_support::TempFolder temp{"data-limits"};
    const fs::path folder = temp.path();
};

// Each is refused by name at once, with next to nothing read: the load runs in a child that
// is killed if it reads 100 MiB or is still going after 20 s.
TEST_P(DataFileLimits, RefusesWhatIsNoDataFileUnread) {
    const Reader* reader = std::get<0>(GetParam());
    const BadFile* bad = std::get<1>(GetParam());
    const fs::path file = folder / reader->fileName;
    bad->make(file);
    const testing_support::ChildAnswer answer = testing_support::RunInChild([&] {
        const std::uint64_t before = testing_support::BytesRead(getpid());
        std::string said = "loaded";
        try {
            reader->load(file);
        } catch (const content::ContentError& error) {
            said = error.what();
        }
        return std::to_string(testing_support::BytesRead(getpid()) - before) + " " + said;
    });
    ASSERT_EQ(answer.watched.killedFor, "") << "the load was killed";
    const std::string bytes = answer.said.substr(0, answer.said.find(' '));
    const std::string said = answer.said.substr(bytes.size() + 1);
    EXPECT_NE(said.find(file.string() + ": the "), std::string::npos) << said;
    EXPECT_NE(said.find(bad->says), std::string::npos) << said;
    // The shipped files that load beside it are a few kilobytes.
    EXPECT_LT(std::stoull(bytes), 1u << 20) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataFileLimits,
    testing::Combine(testing::Values(&kReaders[0], &kReaders[1], &kReaders[2], &kReaders[3]),
                     testing::Values(&kBadFiles[0], &kBadFiles[1], &kBadFiles[2], &kBadFiles[3])),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)->name) + std::get<1>(info.param)->name;
    });

}  // namespace
