/*
 * Runs the analytics SDK inside a real World and checks what the game can see of it: answers to
 * dependency checks, kept events, user properties and the trace. A check starts from the game
 * thread, waits on a worker and comes back as a callback during a later frame, so the tests step
 * frames until no check is pending. Events follow a shorter path: a logged event is traced at once
 * and joins the session's events if collection is on at that moment. Collection starts off, so a
 * test that wants events kept switches it on before logging. Restarting or resetting the World
 * destroys the SDK, so values needed afterwards are copied first.
 */
#include "platform/sdk/analytics_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_fixture.h"

namespace {
using engine::AnalyticsEvent;
using engine::AnalyticsParameter;
using engine::AnalyticsSdk;
using engine::DependencyStatus;

// Reduces events to their names in the same order, so one comparison shows which events were kept
// and in what sequence.
std::vector<std::string> Names(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const auto& event : events)
        names.push_back(event.name);
    return names;
}

// ---- the dependency check ----

class DependencyCheck : public testing_support::AnalyticsWorldTest,
                        public testing::WithParamInterface<DependencyStatus> {};

// The callback writes to locals without a lock. That works because it runs on this same thread,
// inside a frame the test itself steps, which is what the comparison of thread ids confirms.
TEST_P(DependencyCheck, AnswersTheSetOutcomeOnTheGameThreadAtAFrameStart) {
    Sdk().SetDependencyOutcome(GetParam());
    Sdk().SetCheckDelay(0);
    std::optional<DependencyStatus> answer;
    std::thread::id answeredOn;
    Sdk().CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        answer = status;
        answeredOn = std::this_thread::get_id();
    });
    // Even with no delay the callback must not run inside the call. The check also counts as
    // pending until a frame delivers its answer, whether or not the worker has finished by now.
    EXPECT_FALSE(answer) << "answered before any frame";
    EXPECT_EQ(Sdk().pendingChecks(), 1);

    ASSERT_TRUE(ChecksAnswered());
    EXPECT_EQ(answer, GetParam());
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    // One check leaves one trace entry, so a repeated delivery would show here even though
    // `answer` would look the same.
    auto traced = world->trace().EventsNamed("analytics_check");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["status"], std::string(engine::ToString(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DependencyCheck,
                         testing::Values(DependencyStatus::Available,
                                         DependencyStatus::UnavailableOther,
                                         DependencyStatus::UnavailableMissing,
                                         DependencyStatus::UnavailableUpdating));

using AnalyticsSdkTest = testing_support::AnalyticsWorldTest;

// A check asked for while a frame is under way (here, as the game's logger does, from a scene
// load) answers at the next frame start, even when its worker has posted the answer before this
// frame's queue runs: a run with zero delays sees it on the same frame every time.
TEST_F(AnalyticsSdkTest, ACheckAskedForDuringAFrameAnswersAtTheNextFrameHoweverFastItsWorker) {
    // With no delay the worker can post almost at once, which is the case that could slip into the
    // asking frame.
    Sdk().SetCheckDelay(0);
    std::vector<std::uint64_t> answeredOn;
    world->scenes().Register("Checking", 0, [&] {
        Sdk().CheckAndFixDependenciesAsync(
            [&](DependencyStatus) { answeredOn.push_back(world->time().frameCount); });
        // Time enough for the worker to post before the frame reaches its queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    // The load takes effect inside the next frame, so the check is asked for from within frame 1
    // and not from between frames.
    world->LoadScene("Checking");
    Frames(1);
    EXPECT_TRUE(answeredOn.empty()) << "answered in the frame that asked";
    Frames(1);
    // Frame 1 loads the scene and asks, frame 2 answers, so the list is exactly {2}. A late answer
    // would change the number and a double one the length.
    EXPECT_EQ(answeredOn, (std::vector<std::uint64_t>{2}));
}

TEST_F(AnalyticsSdkTest, ACheckKeepsTheOutcomeItStartedWith) {
    Sdk().SetCheckDelay(0);
    Sdk().SetDependencyOutcome(DependencyStatus::UnavailableDisabled);
    std::vector<DependencyStatus> answers;
    Sdk().CheckAndFixDependenciesAsync([&](DependencyStatus status) { answers.push_back(status); });
    // Changed while the first check may still be on its worker. If a check read the outcome when
    // it answers instead of when it starts, both answers could be Available.
    Sdk().SetDependencyOutcome(DependencyStatus::Available);
    Sdk().CheckAndFixDependenciesAsync([&](DependencyStatus status) { answers.push_back(status); });
    ASSERT_TRUE(ChecksAnswered());
    // Two workers without a delay may finish in either order, so the answers are sorted by enum
    // value before they are compared.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<DependencyStatus>{DependencyStatus::Available,
                                                      DependencyStatus::UnavailableDisabled}));
}

TEST_F(AnalyticsSdkTest, ACheckStillWaitingWhenTheWorldEndsNeverAnswers) {
    // Far longer than ten frames take, so the check is sure to be waiting still when the World
    // goes.
    Sdk().SetCheckDelay(600);
    bool answered = false;
    Sdk().CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
    Frames(10);
    EXPECT_EQ(Sdk().pendingChecks(), 1);
    world.reset();  // must not wait out the delay
    // The flag outlives the World, so an answer delivered during the teardown would show here too.
    EXPECT_FALSE(answered);
}

// ---- misuse ----

struct Misuse {
    // Serves as the failure text and, with spaces turned to underscores, as the test's name. It
    // must therefore be unique and hold just letters, digits and spaces.
    const char* what;
    // Makes one wrong call on the SDK of the running test's World. An exception has to leave this
    // function for the row to pass.
    std::function<void(AnalyticsSdk&)> call;
};
// Lets GoogleTest print a row by its label; without it the raw bytes of the struct would be
// printed.
void PrintTo(const Misuse& value, std::ostream* out) {
    *out << value.what;
}

class AnalyticsSdkMisuse : public testing_support::AnalyticsWorldTest,
                           public testing::WithParamInterface<Misuse> {};

TEST_P(AnalyticsSdkMisuse, IsRefusedWithAnException) {
    // Classes derived from std::logic_error, such as std::invalid_argument, pass as well.
    EXPECT_THROW(GetParam().call(Sdk()), std::logic_error) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, AnalyticsSdkMisuse,
    testing::Values(
        Misuse{"negative delay", [](AnalyticsSdk& sdk) { sdk.SetCheckDelay(-0.5); }},
        Misuse{"endless delay", [](AnalyticsSdk& sdk) { sdk.SetCheckDelay(1e300); }},
        Misuse{"no callback", [](AnalyticsSdk& sdk) { sdk.CheckAndFixDependenciesAsync({}); }},
        Misuse{"nameless event", [](AnalyticsSdk& sdk) { sdk.LogEvent(""); }},
        Misuse{"nameless parameter", [](AnalyticsSdk& sdk) { sdk.LogEvent("Level_1", "", 3); }},
        Misuse{"nameless property", [](AnalyticsSdk& sdk) { sdk.SetUserProperty("", "true"); }},
        Misuse{"off the game thread",
               [](AnalyticsSdk& sdk) {
                   // An exception that leaves a thread's function ends the whole process, so it is
                   // caught there, carried over in this pointer and thrown again on the test's
                   // thread. The join comes before the read, so the two threads never touch the
                   // pointer at once. If LogEvent throws nothing, the pointer stays null and the
                   // test fails.
                   std::exception_ptr failure;
                   std::thread([&] {
                       try {
                           sdk.LogEvent("Level_1_Started");
                       } catch (...) {
                           failure = std::current_exception();
                       }
                   }).join();
                   if (failure)
                       std::rethrow_exception(failure);
               }}),
    [](const testing::TestParamInfo<Misuse>& info) {
        // GoogleTest accepts letters, digits and underscores in these names: "negative delay"
        // becomes "negative_delay".
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// ---- events, properties and the collection switch ----

TEST_F(AnalyticsSdkTest, OnlyEventsLoggedWhileCollectionIsOnAreKeptButAllAreTraced) {
    struct Step {
        std::optional<bool> collection;  // switch first, when set
        std::string name;
        std::optional<AnalyticsParameter> parameter;
    };
    // The first step logs before any switch and so covers the starting state. The third gives no
    // switch, so it shows that the setting lasts, and its value of 0 shows that zero is not
    // mistaken for a missing parameter.
    const std::vector<Step> steps = {
        {std::nullopt, "Before", std::nullopt},
        {true, "Level_1_Started", std::nullopt},
        {std::nullopt, "Score", AnalyticsParameter{"points", 0}},
        {false, "After", AnalyticsParameter{"points", 5}},
    };
    for (const auto& step : steps) {
        if (step.collection)
            Sdk().SetAnalyticsCollectionEnabled(*step.collection);
        if (step.parameter) {
            Sdk().LogEvent(step.name, step.parameter->name, step.parameter->value);
        } else {
            Sdk().LogEvent(step.name);
        }
    }

    EXPECT_EQ(Names(Sdk().sessionEvents()), (std::vector<std::string>{"Level_1_Started", "Score"}));
    ASSERT_TRUE(Sdk().sessionEvents()[1].parameter);
    EXPECT_EQ(*Sdk().sessionEvents()[1].parameter, (AnalyticsParameter{"points", 0}));
    EXPECT_FALSE(Sdk().sessionEvents()[0].parameter);

    auto traced = world->trace().EventsNamed("analytics");
    ASSERT_EQ(traced.size(), steps.size());
    // One flag for each step: off at the start, switched on, still on, switched off.
    const bool collected[] = {false, true, true, false};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(traced[i]["name"], steps[i].name);
        EXPECT_EQ(traced[i]["collected"], collected[i]);
        // An event without a parameter has no "param" key at all, rather than an empty one.
        EXPECT_EQ(traced[i].contains("param"), steps[i].parameter.has_value());
        if (steps[i].parameter) {
            EXPECT_EQ(traced[i]["param"], steps[i].parameter->name);
            EXPECT_EQ(traced[i]["value"], steps[i].parameter->value);
        }
    }
    auto switches = world->trace().EventsNamed("analytics_collection");
    // Two of the four steps carry a switch, so two entries are expected.
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0]["enabled"], true);
    EXPECT_EQ(switches[1]["enabled"], false);
}

TEST_F(AnalyticsSdkTest, KeptEventsCarryTheWallClockAndOneSessionPerRun) {
    Sdk().SetAnalyticsCollectionEnabled(true);
    // Both bounds are cut to whole milliseconds to match the events' times. With an uncut bound of
    // 10.7 ms, an event logged right after it and held as 10 ms would seem to come first.
    const auto before =
        std::chrono::time_point_cast<std::chrono::milliseconds>(AnalyticsEvent::Clock::now());
    Sdk().LogEvent("One");
    Sdk().LogEvent("Two");
    const auto after =
        std::chrono::time_point_cast<std::chrono::milliseconds>(AnalyticsEvent::Clock::now());
    // A copy, because the restart below destroys the SDK it came from.
    const std::string session = Sdk().sessionId();
    // The pattern is a version 4 UUID in lower case: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        session, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << session;
    for (const auto& event : Sdk().sessionEvents()) {
        EXPECT_EQ(event.session, session);
        EXPECT_GE(event.time, before);
        EXPECT_LE(event.time, after);
    }
    // The same seed again: the game's random stream repeats, the session must not.
    Restart(std::nullopt);
    EXPECT_NE(Sdk().sessionId(), session);
}

TEST_F(AnalyticsSdkTest, AUserPropertyKeepsItsLatestText) {
    const std::string name = AnalyticsSdk::kAllowAdPersonalizationSignals;
    // A property that was never set reads as no value, not as empty text.
    EXPECT_FALSE(Sdk().UserProperty(name));
    Sdk().SetUserProperty(name, "false");
    Sdk().SetUserProperty(name, "true");
    EXPECT_EQ(Sdk().UserProperty(name), "true");
    auto traced = world->trace().EventsNamed("analytics_property");
    // The second call replaces the stored text, but both calls stay in the trace.
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[1]["name"], name);
    EXPECT_EQ(traced[1]["value"], "true");
}

// Every event is also stored (or, without a folder, needed only recently): a long session must
// not keep them all.
TEST_F(AnalyticsSdkTest, ALongSessionRemembersItsRecentEventsOnly) {
    Sdk().SetAnalyticsCollectionEnabled(true);
    constexpr int kEvents = 5000;
    for (int i = 0; i < kEvents; ++i)
        Sdk().LogEvent("Round", "n", i);
    const auto& kept = Sdk().sessionEvents();
    // A range instead of an exact size leaves the SDK free to trim old events in batches.
    EXPECT_GE(kept.size(), AnalyticsSdk::kRecentEvents);
    EXPECT_LE(kept.size(), 2 * AnalyticsSdk::kRecentEvents);
    EXPECT_EQ(kept.back().parameter->value, kEvents - 1);
    // The values count up from 0, so the oldest kept one tells whether the events are an unbroken
    // tail. If 1500 were kept, the first would have to be 3500.
    EXPECT_EQ(kept.front().parameter->value, kEvents - static_cast<int>(kept.size()));
}

TEST_F(AnalyticsSdkTest, WithoutADataFolderEventsLiveInMemoryOnly) {
    Sdk().SetAnalyticsCollectionEnabled(true);
    Sdk().LogEvent("Level_1_Started");
    EXPECT_FALSE(Sdk().storeFile());
    EXPECT_FALSE(Sdk().persisting());
    // With no file to read, the stored events are the ones held in memory, so the reader needs no
    // special case.
    EXPECT_EQ(Sdk().ReadStoredEvents(), Sdk().sessionEvents());
}

}  // namespace
