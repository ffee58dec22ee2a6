/*
 * Runs the scenes that come before the race and checks the services, titles, loading bar and page
 * links they set up. LaunchAndAgree goes through the consent scene and keeps references to the ad
 * manager and logger found there, so that a test can follow them across later scene loads.
 * DirectStarts and TitledScenes call PrepareStartAt in place of that walk, and ConsentWait
 * measures the wait frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/analytics_logger.h"
#include "content/scenes/scenes.h"
#include "game_base/store_keys.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/game_harness.h"

// The start-up scenes as built: what the consent scene leaves to the rest of the run, its links,
// and what a run started past it gets instead.

namespace {
namespace fs = std::filesystem;
using game::AdsManagerWrapper;
using game::AnalyticsLogger;

class StartScenes : public testing_support::GameHarness {
protected:
    void LaunchAndAgree() {
        world->LoadScene("ConsentScene");
        Frames(1);
        ads = AdsManagerWrapper::Instance.get();
        logger = AnalyticsLogger::ins.get();
        Seconds(0.5);  // the card grows in
        Tap("YesButton");
    }
    bool InScene(const std::string& name) { return world->activeSceneName() == name; }
    int Named(const std::string& name) const {
        int count = 0;
        for (engine::GameObject* object : world->Objects())
            count += object->name == name;
        return count;
    }

    // These don't keep their objects alive: they turn false once the object is destroyed, which is
    // how a test sees a service lost in a scene load.
    engine::Ref<AdsManagerWrapper> ads;
    engine::Ref<AnalyticsLogger> logger;
};

TEST_F(StartScenes, TheConsentScenesAdManagerAndLoggerServeEveryLaterScene) {
    LaunchAndAgree();
    ASSERT_TRUE(ads && logger);
    ASSERT_TRUE(RunUntil([&] { return InScene("LoadScene"); }, 5));
    ASSERT_TRUE(RunUntil([&] { return InScene("MainScene"); }, 3));
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    world->LoadScene("MainScene");  // as a restart does
    Frames(2);
    ASSERT_TRUE(InScene("MainScene"));
    EXPECT_TRUE(ads && logger) << "both outlived every load";
    EXPECT_EQ(AdsManagerWrapper::Instance.get(), ads);
    EXPECT_EQ(AnalyticsLogger::ins.get(), logger);
    EXPECT_EQ(Named("AdsManager"), 1);
    EXPECT_EQ(Named("AnalyticsLogger"), 1);
    std::vector<std::string> events;
    for (const auto& e : Events("analytics"))
        events.push_back(e["name"]);
    // One play tap gives one start; the reload that follows, which nobody taps to play, adds none.
    EXPECT_EQ(events, std::vector<std::string>{"Level_1_Started"});
}

TEST_F(StartScenes, TheMainSceneMakesNoAdManagerOrLoggerOfItsOwn) {
    world->LoadScene("MainScene");
    Frames(2);
    EXPECT_FALSE(AdsManagerWrapper::Instance.get());
    EXPECT_FALSE(AnalyticsLogger::ins.get());
    EXPECT_EQ(Named("AdsManager"), 0);
}

// getsServices is whether PrepareStartAt makes an ad manager and logger for that scene: the
// consent scene brings its own when it loads, and UiDemo gets none.
struct DirectStart {
    const char* scene;
    bool getsServices;
};

class DirectStarts : public StartScenes, public testing::WithParamInterface<DirectStart> {};

TEST_P(DirectStarts, ARunStartedPastTheConsentSceneGetsWhatItWouldHaveLeft) {
    content::PrepareStartAt(GetParam().scene);
    content::PrepareStartAt(GetParam().scene);  // a second call makes nothing more
    Frames(2);
    EXPECT_EQ(static_cast<bool>(AdsManagerWrapper::Instance.get()), GetParam().getsServices);
    EXPECT_EQ(static_cast<bool>(AnalyticsLogger::ins.get()), GetParam().getsServices);
    EXPECT_EQ(world->trace().EventsNamed("ad").empty(), !GetParam().getsServices);
    // Counts the log line of the ad set-up: a count of one in spite of two PrepareStartAt calls
    // means the set-up ran once.
    int initialisations = 0;
    for (const auto& e : Events("log"))
        initialisations += e["text"] == "VeltroInit Called";
    EXPECT_EQ(initialisations, GetParam().getsServices ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectStarts,
                         testing::Values(DirectStart{"MainScene", true},
                                         DirectStart{"LoadScene", true},
                                         DirectStart{"ConsentScene", false},
                                         DirectStart{"UiDemo", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

class TitledScenes : public StartScenes, public testing::WithParamInterface<const char*> {};

// The title is placed while its scene is built, before its canvas is up; its bob must still
// swing about the place its anchors give it, 250 below the top of the screen.
TEST_P(TitledScenes, TheTitleBobsWhereItsAnchorsPutIt) {
    content::PrepareStartAt(GetParam());
    world->LoadScene(GetParam());
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        engine::GameObject* title = world->Find("Title");
        ASSERT_TRUE(title);
        const float y =
            engine::RequireRect(*title->GetComponent<engine::Text>()).anchoredPosition().y;
        // The bob runs from the anchored place at -250 up to 10 units above it; the small margin
        // allows for float rounding.
        EXPECT_GE(y, -250.0f - 1e-3f) << "frame " << frame;
        EXPECT_LE(y, -240.0f + 1e-3f) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TitledScenes,
                         testing::Values("ConsentScene", "LoadScene", "MainScene"));

struct WaitCase {
    const char* name;
    bool returning;
    const char* answer;  // the button a first run taps
    double barSeconds;   // from the bar showing to the scene change
};

// GoogleTest finds this function by its name and prints the case with it instead of dumping the
// struct's bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class ConsentWait : public StartScenes, public testing::WithParamInterface<WaitCase> {};

// The wait before the loading scene shows where it is going: the bar fills at one steady pace
// from empty when it shows to full at the scene change, and the line under it counts the whole
// seconds left.
TEST_P(ConsentWait, TheBarFillsSteadilyToTheSceneChangeAndCountsTheSecondsLeft) {
    const WaitCase& c = GetParam();
    // With TermsShown saved the scene goes on to the bar by itself, without a tap.
    if (c.returning)
        world->store().SetInt(game::keys::TermsShown, 1);
    world->LoadScene("ConsentScene");
    Frames(1);
    if (!c.returning) {
        Seconds(0.5);
        Tap(c.answer);
    }
    ASSERT_TRUE(RunUntil([&] { return IsActive("LoadingBar"); }, 1));
    auto& bar = *world->Find("LoadingBar")->GetComponent<engine::Slider>();
    auto& line = *world->Find("BarSecondsLeft")->GetComponent<engine::Text>();
    std::vector<float> values;
    std::vector<std::string> lines;
    // The cap ends the loop if the scene never changes; the longest case needs 15 * 60 + 1 = 901
    // samples.
    while (InScene("ConsentScene") && values.size() < 2000) {
        // Sampled before the frame runs, so the first value is the bar as it first shows and the
        // last is from the final frame before the scene change.
        values.push_back(bar.value());
        if (lines.empty() || lines.back() != line.text())
            lines.push_back(line.text());
        Frames(1);
    }
    // At 60 frames a second a 3 s wait has 180 steps, and so 181 samples with the one at zero.
    ASSERT_EQ(values.size(), static_cast<size_t>(std::lround(c.barSeconds * 60)) + 1)
        << "the timings stay";
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_NEAR(values.back(), 1.0f, 1e-6);
    const float step = 1.0f / static_cast<float>(c.barSeconds * 60);
    for (size_t i = 1; i < values.size(); ++i)
        ASSERT_NEAR(values[i] - values[i - 1], step, 1e-4) << "frame " << i;
    // For a 3 s wait these are the lines for 3, 2, 1 and 0; a text was kept above only when it
    // changed, so a skipped second or one out of order fails.
    std::vector<std::string> countdown;
    for (int left = static_cast<int>(c.barSeconds); left >= 0; --left)
        countdown.push_back("Ready in " + std::to_string(left) + " s");
    EXPECT_EQ(lines, countdown);
}

INSTANTIATE_TEST_SUITE_P(StartUps, ConsentWait,
                         testing::Values(WaitCase{"Returning", true, "", 15},
                                         WaitCase{"FirstYes", false, "YesButton", 3},
                                         WaitCase{"FirstNo", false, "NoButton", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// "file:///a%20b/c.html" back to "/a b/c.html".
std::string PathOf(const std::string& address) {
    std::string path;
    // Starts after the scheme and its two slashes, so the third slash stays as the root of the
    // path.
    for (size_t i = std::string("file://").size(); i < address.size(); ++i) {
        if (address[i] == '%') {
            // Needs two hex digits after the percent sign: "%20" gives 32, a space. The digits are
            // passed by i += 2 and the sign by the loop's own step.
            path += static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += address[i];
        }
    }
    return path;
}

TEST_F(StartScenes, TheTermsLinksOpenOurOwnPagesShippedInDocs) {
    std::vector<std::string> opened;
    // Stands in for the launcher, so a tap records its address and opens no browser; true reports
    // the page as opened.
    world->urls().SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    world->LoadScene("ConsentScene");
    Frames(1);
    Seconds(0.5);  // the card grows in
    Tap("PrivacyLink");
    Tap("TermsLink");
    ASSERT_EQ(opened.size(), 2u);
    const std::vector<std::string> pages{"privacy.html", "terms.html"};
    for (size_t i = 0; i < pages.size(); ++i) {
        const fs::path page = PathOf(opened[i]);
        EXPECT_EQ(opened[i].rfind("file:///", 0), 0u) << opened[i];
        EXPECT_EQ(page.filename(), pages[i]);
        EXPECT_EQ(page.parent_path().filename(), "docs");
        EXPECT_TRUE(fs::is_regular_file(page)) << page;
    }
    EXPECT_TRUE(IsActive("TermsPanel")) << "a link answers nothing";
}

}  // namespace
