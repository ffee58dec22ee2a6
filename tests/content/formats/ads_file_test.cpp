/*
 * Checks that an ads configuration text is read into ids and unit answers, and that faulty ones
 * are refused with a useful message. A valid text is written to a temporary folder and loaded from
 * there. The refusal cases each make one replacement in that text, so whatever is refused differs
 * from an accepted file in one spot. The final test applies an override to a loaded file and
 * checks that what the override leaves out is kept.
 */
#include "content/formats/ads_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/formats/json_fields.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;
using content::AdsFile;
using content::ContentError;
using engine::LoadOutcome;

// The smallest file the game accepts, for cases to change one thing of.
const char* kValid = R"({
  "testDevices": ["DEVICE-1"],
  "controllers": {
    "Interstitial": ["inter-a", "inter-b"], "Rewarded": ["video-a"],
    "RewardedInterstitial": ["ri-a"], "Banner": ["banner-a"], "RectBanner": [],
    "AppOpen": ["open-a"], "CPInterstitial": []
  },
  "units": {
    "inter-a": {"load": "nofill", "latency": 0.5}, "inter-b": {"load": "fill", "latency": 1},
    "video-a": {"load": "fill", "latency": 0.8, "reward": true},
    "ri-a": {"load": "error", "latency": 0, "reward": false},
    "banner-a": {"load": "fill", "latency": 0.4}, "open-a": {"load": "fill", "latency": 0.7}
  }
})";

class AdsFileTest : public testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file, so the returned path can be read at once.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // Replaces the first `from` of the valid file.
    std::string ValidWith(const std::string& from, const std::string& to) {
        std::string text = kValid;
        const size_t at = text.find(from);
        // ASSERT macros cannot be used in a function that returns a value. A text that is not
        // found is reported here, and replace then throws std::out_of_range, which ends the test.
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    }

    // Must stay above `folder`: members are initialised in the order they are declared, and
    // `folder` takes its path from this one.
    const testing_support::TempFolder temp{"ads-file"};
    const fs::path folder = temp.path();
};

TEST_F(AdsFileTest, ReadsTheIdsOfEachControllerAndHowEachUnitAnswers) {
    const AdsFile ads = AdsFile::Load(Write("ads.json", kValid));
    EXPECT_EQ(ads.testDevices, AdsFile::Ids{"DEVICE-1"});
    EXPECT_EQ(ads.controllers.Interstitial, (AdsFile::Ids{"inter-a", "inter-b"}));
    EXPECT_EQ(ads.controllers.RewardedInterstitial, AdsFile::Ids{"ri-a"});
    EXPECT_TRUE(ads.controllers.RectBanner.empty());
    EXPECT_EQ(ads.units.size(), 6u);
    EXPECT_EQ(ads.units.at("inter-a").load, LoadOutcome::NoFill);
    EXPECT_EQ(ads.units.at("inter-a").latency, 0.5);
    EXPECT_EQ(ads.units.at("ri-a").load, LoadOutcome::Error);
    EXPECT_FALSE(ads.units.at("ri-a").grantsReward);
    EXPECT_TRUE(ads.units.at("video-a").grantsReward);
}

// Compares no particular ids or counts, so the shipped file can be edited without touching this
// test.
TEST_F(AdsFileTest, TheShippedFileLoads) {
    const AdsFile ads = AdsFile::Load(content::DefaultAdsFile());
    EXPECT_FALSE(ads.controllers.Rewarded.empty());
    EXPECT_FALSE(ads.units.empty());
}

struct BadFile {
    std::string name;
    std::string from, to;  // the change to the valid file
    std::string named;     // what the message must name besides the file
};

// Takes Write and ValidWith from the fixture and adds just the parameter; TestWithParam would
// bring in a second testing::Test base.
class BadAdsFile : public AdsFileTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadAdsFile, IsRefusedNamingTheFileAndWhatIsWrong) {
    const fs::path file = Write("ads.json", ValidWith(GetParam().from, GetParam().to));
    try {
        AdsFile::Load(file);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // rfind from position 0 can match only at the start, so the message has to begin with the
        // file's path.
        EXPECT_EQ(message.rfind(file.string(), 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
}

// Some replacements cause two faults, and `named` settles which one must be reported. Renaming the
// unit "open-a" to "open-z" leaves an id without a unit and a unit without a controller; the
// message must name "open-z".
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadAdsFile,
    testing::Values(
        BadFile{"UnknownTopField", R"("testDevices")", R"("testDevice")",
                "\"testDevice\" is not a field this entry uses (did you mean \"testDevices\"?)"},
        BadFile{"UnknownController", R"("CPInterstitial")", R"("CpInterstitial")",
                "\"controllers.CpInterstitial\""},
        BadFile{"MissingController", R"("CPInterstitial": [])", R"("RectBanner2": [])",
                "\"controllers.RectBanner2\""},
        BadFile{"EmptyId", R"(["video-a"])", R"([""])", "Rewarded"},
        BadFile{"IdTwiceInOneList", R"(["inter-a", "inter-b"])", R"(["inter-a", "inter-a"])",
                "twice"},
        BadFile{"IdOfTwoControllers", R"("Banner": ["banner-a"])", R"("Banner": ["inter-b"])",
                "Interstitial lists already"},
        BadFile{"IdWithoutAUnit", R"("AppOpen": ["open-a"])", R"("AppOpen": ["open-a", "open-b"])",
                "open-b"},
        BadFile{"UnitOfNoController", R"("open-a": {)", R"("open-z": {)", "open-z"},
        BadFile{"UnknownUnitField", R"("latency": 0.4})", R"("latency": 0.4, "fills": 1})",
                "\"fills\""},
        BadFile{"RewardedUnitWithoutReward", R"(, "reward": true)", "", "\"reward\" is missing"},
        BadFile{"RewardOnABanner", R"("latency": 0.4})", R"("latency": 0.4, "reward": true})",
                "rewarded formats"},
        BadFile{"LatencyTooLong", R"("latency": 0.7)", R"("latency": 61)", "\"latency\""},
        BadFile{"NoTestDevicesList", R"(["DEVICE-1"])", R"("DEVICE-1")", "\"testDevices\""}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsFileTest, AnOverrideChangesOnlyTheFieldsItGivesOfTheUnitsItNames) {
    AdsFile ads = AdsFile::Load(Write("ads.json", kValid));
    ads.Override(Write("override.json", R"({"units": {
        "video-a": {"reward": false},
        "inter-b": {"load": "error", "latency": 2}
    }})"));
    EXPECT_FALSE(ads.units.at("video-a").grantsReward);
    EXPECT_EQ(ads.units.at("video-a").load, LoadOutcome::Fill);
    // 0.8 has no exact binary form, so it is compared as a float with a small tolerance; 0.5 and 2
    // are exact and need none.
    EXPECT_FLOAT_EQ(static_cast<float>(*ads.units.at("video-a").latency), 0.8f);
    EXPECT_EQ(ads.units.at("inter-b").load, LoadOutcome::Error);
    EXPECT_EQ(ads.units.at("inter-b").latency, 2.0);
    EXPECT_EQ(ads.units.at("inter-a").load, LoadOutcome::NoFill) << "unnamed units keep theirs";
}

}  // namespace
