/*
 * Drives the real consent scene through the game harness and judges it by the recorded events, the
 * store and which objects are active. Launch fills the store before the scene loads and notes the
 * frame; Give taps a button and returns the frame in which the answer was written. Timing checks
 * are exact frame offsets from one of those two frames. Table-driven tests cover first and
 * returning runs and repeated answers, and the remaining ones follow the log, the ads after a
 * refusal, a differently placed component and the URL filter.
 */
#include "frontend/user_consent_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_base/store_keys.h"
#include "support/game_harness.h"

// The consent scene as a run starts in it, on the deterministic clock: its terms panel, the
// answers, the waits before the loading scene and the app-open request.

namespace {
using game::UserConsentManager;
using game::keys::TermsShown;
using game::keys::userConsent;

// None stands for a run that finds its answer in the store, so nothing is tapped and times count
// from the launch.
enum class Answer { None, Yes, No };

// Converts seconds to frames at 60 a second. It rounds because times such as 3.1 have no exact
// binary form and truncation could lose a frame: 0.1 s gives 6, 3.1 s gives 186 and 15.1 s gives
// 906.
std::uint64_t FramesIn(double seconds) {
    return static_cast<std::uint64_t>(std::llround(seconds * 60.0));
}

class ConsentTest : public testing_support::GameHarness {
protected:
    // The first frame of a run: the consent scene is built and its component has started.
    void Launch(const std::map<std::string, int>& stored = {}) {
        // The saved values go in before the scene is loaded, so the component already finds them
        // when it starts.
        for (const auto& [key, value] : stored)
            world->store().SetInt(key, value);
        world->LoadScene("ConsentScene");
        Frames(1);
        // Read after the first frame has run: the seeding writes above carry earlier frames, which
        // is how FirstWrite tells them from writes made by the run.
        launchFrame = Frame();
    }
    // Both lookups are dereferenced unchecked, so a scene holding this object and its component
    // must be loaded.
    UserConsentManager& Consent() {
        return *world->Find("UserConsentManager")->GetComponent<UserConsentManager>();
    }
    // Taps the answer's button once the card has grown in; returns the frame on which the
    // answer was taken.
    std::uint64_t Give(Answer answer) {
        Seconds(0.5);
        // Anything but Yes taps the No button, so None must not be passed in.
        Tap(answer == Answer::Yes ? "YesButton" : "NoButton");
        // If no write was recorded the result is 0, and the caller's frame comparisons then count
        // from there.
        return FirstWrite(userConsent).value_or(0);
    }
    // The run's first write of the key, not the save's own.
    std::optional<std::uint64_t> FirstWrite(const std::string& key) const {
        for (const auto& e : Events("store.int")) {
            if (e["key"] == key && e["f"].get<std::uint64_t>() >= launchFrame)
                return e["f"].get<std::uint64_t>();
        }
        return std::nullopt;
    }
    std::optional<std::uint64_t> SceneFrame(const std::string& name) const {
        return FrameOf("scene", {{"name", name}});
    }
    // Compares the whole text, so "user ConsentTrue" is not counted as "userConsent: True". Each
    // comparison adds 0 or 1.
    int LogLines(const std::string& text) const {
        int count = 0;
        for (const auto& e : Events("log"))
            count += e["text"] == text;
        return count;
    }
    // Copies the matching ad events in recorded order, so index 0 is the earliest. Callers check
    // the size before indexing.
    std::vector<engine::Json> AdCalls(const std::string& call) const {
        std::vector<engine::Json> found;
        for (const auto& e : Events("ad")) {
            if (e["call"] == call)
                found.push_back(e);
        }
        return found;
    }

    // Stays 0 when a test loads its scene without Launch, and FirstWrite would then count seeding
    // writes too.
    std::uint64_t launchFrame = 0;
};

TEST_F(ConsentTest, AFirstRunShowsOnlyTheTermsPanelAndWaitsForAnAnswer) {
    Launch();
    EXPECT_TRUE(IsActive("TermsPanel"));
    EXPECT_TRUE(IsActive("Background"));
    EXPECT_FALSE(IsActive("bar"));
    EXPECT_FALSE(IsActive("LoadingBar"));
    // Twice the longest wait in this suite (15.1 s), so a routine started without an answer would
    // have left the scene by now.
    Seconds(30);
    EXPECT_EQ(world->activeSceneName(), "ConsentScene");
    EXPECT_TRUE(IsActive("TermsPanel"));
    EXPECT_FALSE(IsActive("bar"));
    // Find asks whether the key exists at all, which a stored 0 would also satisfy; reading the
    // value could not tell the two apart.
    EXPECT_FALSE(world->store().Find(TermsShown)) << "nothing written before an answer";
    EXPECT_FALSE(world->store().Find(userConsent));
    EXPECT_TRUE(AdCalls("initialize").empty()) << "the ads wait for the answer too";
}

// One kind of start: what is saved, what is answered, and the timeline expected from it. An empty
// optional means the event must not happen.
struct StartUp {
    const char* name;
    std::map<std::string, int> stored;
    Answer answer;
    // Read back with a default of -1, so a key that was never written cannot pass for a stored
    // refusal of 0.
    int storedConsent;
    // Seconds from the answer, or from the start when there is none.
    double termsShownWritten;
    // The moment of the request; the test adds one frame for the scene to be built.
    double loadingSceneAsked;
    std::optional<double> appOpenShown;
    int initialisations;
    const char* consentLine;  // the consent debug line, or none
    // What analytics is told, in turn, of ad-personalisation signals, and what the ad network is
    // told of personalised ads when the ads start.
    std::vector<std::string> signals;
    // Empty when the ads must not be started at all, which differs from false, where they start
    // without personalisation.
    std::optional<bool> personalizedAds;
};

class StartUps : public ConsentTest, public testing::WithParamInterface<StartUp> {};

TEST_P(StartUps, WaitAsTheAnswerOrTheSavedOneSaysThenLoadTheLoadingScene) {
    const StartUp& c = GetParam();
    Launch(c.stored);
    // Derived from the answer, so a row with None must bring a saved TermsShown, or the panel
    // check below fails.
    const bool firstRun = c.answer != Answer::None;
    EXPECT_EQ(IsActive("TermsPanel"), firstRun);
    const std::uint64_t from = firstRun ? Give(c.answer) : launchFrame;
    EXPECT_FALSE(IsActive("TermsPanel"));
    EXPECT_TRUE(IsActive("bar"));
    EXPECT_FALSE(IsActive("LoadingBar"));
    // The limit of 20 s leaves room for the slowest row, 15.1 s. The run stops once the scene is
    // built, so the event counts below cover only the time up to then.
    ASSERT_TRUE(RunUntil([&] { return SceneFrame("LoadScene").has_value(); }, 20));

    EXPECT_EQ(FrameOf("active", {{"name", "LoadingBar"}, {"on", true}}), from + FramesIn(0.1));
    EXPECT_EQ(FirstWrite(TermsShown), from + FramesIn(c.termsShownWritten));
    // Asked for then, built at the start of the next frame.
    EXPECT_EQ(SceneFrame("LoadScene"), from + FramesIn(c.loadingSceneAsked) + 1);
    // For a first-run yes the scene is asked for 186 frames after the tap and so appears on frame
    // 187.
    EXPECT_EQ(world->store().GetInt(userConsent, -1), c.storedConsent);
    EXPECT_EQ(world->store().GetInt(TermsShown), 1);
    EXPECT_EQ(LogLines("VeltroInit Called"), c.initialisations);
    // A null line skips this check; it does not assert that the log lacks one.
    if (c.consentLine) {
        EXPECT_EQ(LogLines(c.consentLine), 1);
    }
    std::vector<std::string> signals;
    // Keeps the values in the order they were sent, so a repeated or swapped signal fails the
    // comparison. A property of another name fails at once.
    for (const auto& e : Events("analytics_property")) {
        EXPECT_EQ(e["name"], "allow_ad_personalization_signals");
        signals.push_back(e["value"]);
    }
    EXPECT_EQ(signals, c.signals);
    const auto initialisations = AdCalls("initialize");
    // Fatal on a mismatch because the next check indexes the first entry.
    ASSERT_EQ(initialisations.size(), c.personalizedAds ? 1u : 0u);
    if (c.personalizedAds) {
        EXPECT_EQ(initialisations[0]["personalized"], *c.personalizedAds);
    }
    const auto shown = AdCalls("show");
    if (c.appOpenShown) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]["format"], "app_open");
        EXPECT_EQ(shown[0]["f"], from + FramesIn(*c.appOpenShown));
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

// Only a first-run yes goes the short way, 3.1 s. The others take 15.1 s, three seconds after the
// app-open point at 12.1 s. A saved refusal still starts the ads, without personalisation, and
// shows the app-open ad, while a refusal given in this run starts none.
INSTANTIATE_TEST_SUITE_P(
    Runs, StartUps,
    testing::Values(
        // Analytics starts before the answer, with no yes stored: a yes tells it again.
        StartUp{"FirstRunYes",
                {},
                Answer::Yes,
                1,
                0.1,
                3.1,
                std::nullopt,
                1,
                "userConsent: True",
                {"false", "true"},
                true},
        // The refusal writes the flag at once, so the routine takes the long way; the
        // app-open request at 12.1 s finds the ads never started.
        StartUp{"FirstRunNo",
                {},
                Answer::No,
                0,
                0.0,
                15.1,
                std::nullopt,
                0,
                nullptr,
                {"false"},
                std::nullopt},
        StartUp{"ReturningAfterYes",
                {{TermsShown, 1}, {userConsent, 1}},
                Answer::None,
                1,
                12.1,
                15.1,
                12.1,
                1,
                "userConsent: True",
                {"true"},
                true},
        StartUp{"ReturningAfterNo",
                {{TermsShown, 1}, {userConsent, 0}},
                Answer::None,
                0,
                12.1,
                15.1,
                12.1,
                1,
                "userConsent: False",
                {"false"},
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, YesLogsTheAnswerForTheMediationAndAgainAfterStartingTheAds) {
    Launch();
    Give(Answer::Yes);
    std::vector<std::string> lines;
    for (const auto& e : Events("log"))
        lines.push_back(e["text"]);
    // Fatal because the comparison below takes begin() + 3, which needs at least three lines.
    ASSERT_GE(lines.size(), 3u);
    // The list starts at the first log line of the run, so a line logged before the answer would
    // shift these three and fail the test. Later lines are not checked.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 3),
        (std::vector<std::string>{"userConsent: True", "VeltroInit Called", "user ConsentTrue"}));
}

TEST_F(ConsentTest, AfterARefusalNoGatedAdShowsAllRunThoughTheBannerStillComes) {
    Launch({{game::keys::level, 5}});
    Give(Answer::No);
    ASSERT_TRUE(RunUntil([&] { return world->activeSceneName() == "MainScene"; }, 20));
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    Tap("PlayButton");
    // Loses the run directly instead of playing it, since the test only needs the lose panel and
    // its skip button.
    Racer().Dead();
    Seconds(1);
    ASSERT_TRUE(IsActive("LosePanel"));
    Tap("SkipLevelButton");
    Seconds(1);
    EXPECT_TRUE(IsActive("AdNotAvailable")) << "no video without the ads started";
    EXPECT_TRUE(AdCalls("initialize").empty());
    EXPECT_TRUE(AdCalls("show").empty());
    const auto loads = AdCalls("load");
    // The single load is the banner's, recorded although no initialisation ever was.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["format"], "banner");
}

// Two answers and the gap between them; 0 frames puts both calls between the same two frames.
struct TwoAnswers {
    const char* name;
    Answer first;
    Answer second;
    int framesBetween;
};

class DoubleAnswer : public ConsentTest, public testing::WithParamInterface<TwoAnswers> {
protected:
    // Calls the handlers directly, since the first answer hides the panel and a second tap would
    // have no button to reach.
    void Call(Answer answer) {
        if (answer == Answer::Yes) {
            Consent().OnClickYes();
        } else {
            Consent().OnClickNo();
        }
    }
};

TEST_P(DoubleAnswer, OnlyTheFirstCounts) {
    const TwoAnswers& c = GetParam();
    Launch();
    Call(c.first);
    // Taken before the gap, so the load is timed from the first answer and a wait restarted by the
    // second would show as a late load.
    const std::uint64_t answered = Frame();
    Frames(c.framesBetween);
    Call(c.second);
    // Longer than the 15.1 s wait even if the second answer, half a second later at most, had
    // begun it afresh.
    Seconds(20);
    const bool yes = c.first == Answer::Yes;
    // Needs no launch-frame filter because Launch stored nothing, so every write of the key comes
    // from an answer.
    int consentWrites = 0;
    for (const auto& e : Events("store.int"))
        consentWrites += e["key"] == userConsent;
    EXPECT_EQ(consentWrites, 1);
    EXPECT_EQ(world->store().GetInt(userConsent, -1), yes ? 1 : 0);
    EXPECT_EQ(LogLines("VeltroInit Called"), yes ? 1 : 0);
    int loads = 0;
    for (const auto& e : Events("scene"))
        loads += e["name"] == "LoadScene";
    EXPECT_EQ(loads, 1) << "one routine, one load";
    // The answer was taken in the frame's routines, the load made at the next frame's start.
    EXPECT_EQ(SceneFrame("LoadScene"), answered + FramesIn(yes ? 3.1 : 15.1) + 1);
}

// With 30 frames between them the second answer arrives after 0.5 s, while the first one's wait of
// 3.1 s or 15.1 s is still running.
INSTANTIATE_TEST_SUITE_P(Pairs, DoubleAnswer,
                         testing::Values(TwoAnswers{"YesYesAtOnce", Answer::Yes, Answer::Yes, 0},
                                         TwoAnswers{"YesThenNo", Answer::Yes, Answer::No, 30},
                                         TwoAnswers{"NoThenYes", Answer::No, Answer::Yes, 30},
                                         TwoAnswers{"NoNoAtOnce", Answer::No, Answer::No, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, OutsideTheEditorTheLogIsSwitchedOffForTheWholeRun) {
    // Switched on first, so finding it off after the launch shows that the scene's start did it.
    engine::Debug::SetEnabled(true);
    Launch();
    EXPECT_FALSE(engine::Debug::IsEnabled());
    Give(Answer::Yes);
    ASSERT_TRUE(RunUntil([&] { return world->activeSceneName() == "MainScene"; }, 10));
    const auto lines = Events("log");
    // An empty list would let the loop below pass without checking a line. Lines are recorded even
    // while the log is off, and their "shown" field tells the difference.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        EXPECT_FALSE(line["shown"].get<bool>()) << line["text"];
}

// A consent component placed in a scene other than the first one.
class ConsentElsewhere : public ConsentTest {
protected:
    ConsentElsewhere() {
        world->scenes().Register("Elsewhere", 5, [] {
            auto& consent =
                engine::CreateGameObject("UserConsentManager").AddComponent<UserConsentManager>();
            // Pairs each member pointer with an object name, so one loop builds the four objects
            // and assigns them to the component's fields.
            for (auto [field, name] : {std::pair{&UserConsentManager::TermsPanel, "TermsPanel"},
                                       std::pair{&UserConsentManager::bar, "bar"},
                                       std::pair{&UserConsentManager::LoadingBar, "LoadingBar"},
                                       std::pair{&UserConsentManager::Background, "Background"}}) {
                engine::GameObject& object = engine::CreateGameObject(name);
                // Only the background starts active, so the test can see it being hidden, and any
                // of the others turning active would be the component's doing.
                object.SetActive(field == &UserConsentManager::Background);
                consent.*field = object;
            }
        });
    }
};

TEST_F(ConsentElsewhere, OnlyHidesItsBackgroundAndStoresAnAnswerWithoutMovingOn) {
    content::PrepareStartAt("MainScene");  // the ad manager a consent scene would have left
    world->LoadScene("Elsewhere");
    Frames(1);
    EXPECT_FALSE(IsActive("Background"));
    EXPECT_FALSE(IsActive("TermsPanel"));
    // Outlasts the 15.1 s wait, so a routine started here would have written TermsShown or changed
    // the scene.
    Seconds(20);
    EXPECT_EQ(world->activeSceneName(), "Elsewhere");
    EXPECT_FALSE(world->store().Find(TermsShown));

    Consent().OnClickYes();
    Seconds(20);
    EXPECT_EQ(world->store().GetInt(userConsent), 1);
    EXPECT_EQ(LogLines("VeltroInit Called"), 2) << "initialised again";
    EXPECT_FALSE(IsActive("bar"));
    EXPECT_EQ(world->activeSceneName(), "Elsewhere");
    EXPECT_FALSE(world->store().Find(TermsShown));
}

TEST_F(ConsentTest, OpenUrlHandsOnlyWebPagesToTheOpener) {
    std::vector<std::string> opened;
    // Stands in for the real opener: it notes each URL that gets through and reports success, so
    // nothing is opened.
    world->urls().SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Launch();
    // Refused are other schemes, an address with a space, something shaped like a command-line
    // option, and a file URL that is not the documentation page. Comparing the whole list also
    // checks that accepted URLs arrive unchanged and in order.
    for (const char* url :
         {"https://example.org/terms", "http://example.org/privacy",
          "file:///srv/swivel/docs/privacy.html", "file:///bin/sh", "javascript:alert(1)",
          "ftp://example.org/terms", "https://example.org/a b", "--help"}) {
        Consent().OpenURL(url);
    }
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/terms", "http://example.org/privacy",
                                        "file:///srv/swivel/docs/privacy.html"}));
}

}  // namespace
