/*
 * Runs the whole program once per test and judges it from outside, by its exit code, its trace
 * and, for bad ads files, its error output. Run fills in the options and hands them to the base
 * class, after which the trace can be searched. IndexOf gives the position of the first matching
 * line, or the size of the trace when there is none, so comparing positions checks both that
 * events happened and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/headless_run.h"

// Whole headless runs of the game with the ads as they ship, or overridden with --ads, played by
// the scripts in docs/scripts and read back from their trace files.

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// Its Run hides the one of the base class, so code here that needs other options calls
// HeadlessRunTest::Run by its full name.
class AdRuns : public testing_support::HeadlessRunTest {
protected:
    // A script from docs/scripts played from launch, or without one a second of the main scene
    // started directly.
    int Run(const std::string& script, std::optional<fs::path> ads = std::nullopt) {
        app::Options options;
        // A fixed seed makes the race go the same way each time, which the timed taps of a script
        // rely on.
        options.seed = 7;
        if (!script.empty()) {
            options.scriptFile = Scripts() / script;
        } else {
            options.scene = "MainScene";
            // The start-up test compares the complete list of log lines from this run, so another
            // length can change what it sees.
            options.seconds = 1.2;
        }
        options.adsFile = std::move(ads);
        return HeadlessRunTest::Run(options);
    }
    // Values in the order they were written, so the last one is the gold the run ended with.
    std::vector<int> GoldWrites() const {
        std::vector<int> gold;
        for (const Json& line : Named("store.int")) {
            if (line["key"] == "gold")
                gold.push_back(line["value"]);
        }
        return gold;
    }
};

TEST_F(AdRuns, TheDoubleGoldVideoPaysTwoHundredOnTopOfTheLevelsHundred) {
    ASSERT_EQ(Run("double-gold.script"), 0);
    const size_t shown = IndexOf({{"ev", "ad"}, {"call", "show"}, {"format", "rewarded"}});
    const size_t reward = IndexOf({{"ev", "ad_event"}, {"event", "reward"}});
    const size_t paid = IndexOf({{"ev", "store.int"}, {"key", "gold"}, {"value", 300}});
    // This check and the two below cover all three events: a missing one would have the size of
    // the trace as its index and could not come before a later event.
    ASSERT_LT(paid, trace.size());
    EXPECT_LT(shown, reward);
    EXPECT_LT(reward, paid);
    // Order alone would allow the payment to come some frames late, so the frame numbers are
    // compared as well.
    EXPECT_EQ(trace[paid]["f"], trace[reward]["f"]) << "paid from the Update after the grant";
    const std::vector<int> gold = GoldWrites();
    EXPECT_EQ(gold.back(), 300);
    EXPECT_EQ(std::count(gold.begin(), gold.end(), 300), 1) << "paid once";
    EXPECT_LT(IndexOf({{"ev", "log"}, {"text", "VeltroRewarded Show Called"}}), shown);
}

TEST_F(AdRuns, WithTheVideosSetToNoFillTheSameTapShowsTheNoticeAndPaysNothing) {
    ASSERT_EQ(Run("double-gold-nofill.script", Scripts() / "rewarded-nofill.ads.json"), 0);
    // The size of the trace as an index means that no line matched.
    EXPECT_EQ(IndexOf({{"ev", "ad"}, {"call", "show"}}), trace.size()) << "no ad was shown";
    EXPECT_EQ(IndexOf({{"ev", "ad_event"}, {"event", "reward"}}), trace.size());
    EXPECT_LT(IndexOf({{"ev", "active"}, {"name", "AdNotAvailable"}, {"on", true}}), trace.size());
    EXPECT_EQ(GoldWrites().back(), 100);
    EXPECT_LT(
        IndexOf(
            {{"ev", "ad_event"}, {"event", "failed_to_load"}, {"unit", "swivel/rewarded-backup"}}),
        trace.size())
        << "the first unit's no-fill fell through to the backup";
}

// The player leaves mid-race and comes back: the app-open ad covers the race, which stands still
// under it. On level 5 with seed 3 the bots would launch twice in the second it is up.
TEST_F(AdRuns, NoRacerLaunchesUnderTheAppOpenAdShownMidRace) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the script is completely
    // written before the run opens it.
    std::ofstream(folder / "away.script") << "wait 2\ntap PlayButton\nwait 1\nbackground\n"
                                             "foreground\nwait 4\n";
    // Built here and not by Run, because the case needs its own seed, level and script.
    app::Options options;
    options.seed = 3;
    options.scene = "MainScene";
    options.setInts = {{"level", 5}};
    options.scriptFile = folder / "away.script";
    ASSERT_EQ(HeadlessRunTest::Run(options), 0);
    const size_t show = IndexOf({{"ev", "ad"}, {"call", "show"}, {"format", "app_open"}});
    const size_t closed =
        IndexOf({{"ev", "ad_event"}, {"event", "closed"}, {"format", "app_open"}});
    ASSERT_LT(show, closed);
    // Both checks must hold before the indices are used as iterator ranges below.
    ASSERT_LT(closed, trace.size());
    // Counts launches from the first index up to but not including the second.
    auto launches = [&](size_t from, size_t to) {
        return std::count_if(trace.begin() + static_cast<long>(from),
                             trace.begin() + static_cast<long>(to),
                             [](const Json& line) { return line["ev"] == "launch"; });
    };
    EXPECT_EQ(launches(show, closed), 0);
    // Shows that racers do launch in this run, so the zero above comes from the ad and not from a
    // race without launches.
    EXPECT_GT(launches(closed, trace.size()), 2) << "the race went on afterwards";
    // The ad stops game time; it never takes it back.
    for (size_t i = 1; i < trace.size(); ++i)
        ASSERT_GE(trace[i]["t"].get<double>(), trace[i - 1]["t"].get<double>()) << "line " << i + 1;
}

TEST_F(AdRuns, StartUpWritesTheAdManagersLinesToTheTraceAsTheyAre) {
    ASSERT_EQ(Run(""), 0);
    std::vector<std::string> lines;
    for (const Json& line : Named("log")) {
        const std::string text = line["text"];
        if (text.rfind("Veltro", 0) == 0)
            lines.push_back(text);
    }
    // The whole list is compared, order included. Loading and loaded lines of different formats
    // are interleaved, so a changed latency or start order can break this even when each ad still
    // loads.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "VeltroInit Called", "VeltroInit Success", "VeltroInter Loading with ID Number0",
                  "VeltroBanner Loading with ID Number0", "VeltroRewarded Loading with ID Number0",
                  "VeltroBanner Loaded with ID Number0", "VeltroOpen Ad Loading ID Number0",
                  "VeltroInter Loaded with ID Number0", "VeltroRewarded Loaded with ID Number0",
                  "VeltroOpen Ad Loaded ID Number0"}));
}

// A faulty ads file, written out as text, and the fragments its error message must contain.
struct BadOverride {
    std::string name;
    std::string text;
    std::vector<std::string> named;  // what the message must name besides the file
};

class BadAdsOverride : public AdRuns, public testing::WithParamInterface<BadOverride> {};

TEST_P(BadAdsOverride, StopsStartUpWithAMessageNamingTheFileAndTheField) {
    fs::create_directories(folder);
    const fs::path file = folder / "ads-override.json";
    std::ofstream(file) << GetParam().text;
    // Capture starts just before the run, so the message holds only what that run printed. It has
    // to be ended by GetCapturedStderr before another capture can begin.
    testing::internal::CaptureStderr();
    const int code = Run("", file);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    // Fragments are looked for one by one, so the wording around them is free to change.
    for (const std::string& part : GetParam().named)
        EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_TRUE(Named("scene").empty()) << "no scene was loaded";
}

// Each case breaks one rule: the syntax, a key or unit name, a value, or a key that does not suit
// the format. In the last one, "reward": false is a valid value but is refused because the unit is
// an interstitial. BadOutcome also wants the accepted values listed in the message.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadAdsOverride,
    testing::Values(BadOverride{"NotJson", "{\"units\": ", {"not valid JSON"}},
                    BadOverride{"UnknownTopKey", R"({"unit": {}})", {"\"unit\"", "units"}},
                    BadOverride{"UnknownUnit",
                                R"({"units": {"swivel/nope": {"load": "fill"}}})",
                                {"swivel/nope"}},
                    BadOverride{"UnknownUnitKey",
                                R"({"units": {"swivel/rewarded-main": {"lod": "nofill"}}})",
                                {"swivel/rewarded-main", "\"lod\""}},
                    BadOverride{"BadOutcome",
                                R"({"units": {"swivel/banner-main": {"load": "maybe"}}})",
                                {"swivel/banner-main", "\"load\"", "fill, nofill, error"}},
                    BadOverride{"NegativeLatency",
                                R"({"units": {"swivel/interstitial-main": {"latency": -1}}})",
                                {"swivel/interstitial-main", "\"latency\""}},
                    BadOverride{"RewardOnAnInterstitial",
                                R"({"units": {"swivel/interstitial-main": {"reward": false}}})",
                                {"swivel/interstitial-main", "\"reward\""}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdRuns, AMissingAdsFileStopsStartUpNamingIt) {
    testing::internal::CaptureStderr();
    // The file is never created, so this covers a path that cannot be opened, while the cases
    // above cover files that can be read but not accepted.
    EXPECT_EQ(Run("", folder / "absent.json"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("absent.json"), std::string::npos);
}

}  // namespace
