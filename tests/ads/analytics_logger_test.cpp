/*
 * Checks when the analytics logger passes events on and what it tells analytics about consent. A
 * test fixes the outcome and delay of the dependency check, creates the logger, which sets that
 * check going, and waits with ChecksAnswered before it expects anything to be set up. Results are
 * read in two places that can differ: the trace holds the calls that were made, and the SDK's
 * session events hold what it kept. Consent comes from the store, so it must be written before the
 * check answers or be followed by a call to FollowConsent.
 */
#include "ads/analytics_logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_base/store_keys.h"
#include "platform/sdk/analytics_fixture.h"

namespace {
using engine::AnalyticsSdk;
using engine::DependencyStatus;
using engine::Ref;
using game::AnalyticsLogger;

class AnalyticsLoggerTest : public testing_support::AnalyticsWorldTest {
protected:
    AnalyticsLogger& CreateLogger(DependencyStatus outcome = DependencyStatus::Available,
                                  double checkSeconds = 0) {
        // Outcome and delay have to be in place before the component is added, because no test
        // starts the check itself.
        Sdk().SetDependencyOutcome(outcome);
        Sdk().SetCheckDelay(checkSeconds);
        return engine::CreateGameObject("AnalyticsLogger").AddComponent<AnalyticsLogger>();
    }
    // Names of the calls that reached analytics, including those it did not keep. With the
    // dependencies unavailable, Bonus appears here but not in KeptNames.
    std::vector<std::string> TracedNames() {
        std::vector<std::string> names;
        for (const auto& line : world->trace().EventsNamed("analytics"))
            names.push_back(line["name"]);
        return names;
    }
    std::vector<std::string> KeptNames() {
        std::vector<std::string> names;
        for (const auto& event : Sdk().sessionEvents())
            names.push_back(event.name);
        return names;
    }
};

TEST_F(AnalyticsLoggerTest, AnEventBeforeTheCheckHasAnsweredIsLostAndTheSameOneAfterArrives) {
    AnalyticsLogger& logger = CreateLogger();
    // Events are not queued: this one is dropped, so the list at the end holds a single entry
    // although the same name was logged twice.
    logger.LogEvent("Level_1_Started");
    EXPECT_TRUE(TracedNames().empty());
    ASSERT_TRUE(ChecksAnswered());
    logger.LogEvent("Level_1_Started");
    EXPECT_EQ(TracedNames(), std::vector<std::string>{"Level_1_Started"});
    EXPECT_EQ(KeptNames(), std::vector<std::string>{"Level_1_Started"});
}

struct CheckCase {
    DependencyStatus status;
    bool initialised;
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const CheckCase& value, std::ostream* out) {
    engine::PrintTo(value.status, out);
}

class AnalyticsLoggerAfterCheck : public AnalyticsLoggerTest,
                                  public testing::WithParamInterface<CheckCase> {};

TEST_P(AnalyticsLoggerAfterCheck, ParameterlessEventsNeedAvailabilityTheOneParameterFormDoesNot) {
    const auto [status, initialised] = GetParam();
    AnalyticsLogger& logger = CreateLogger(status);
    ASSERT_TRUE(ChecksAnswered());
    logger.LogEvent("Level_2_Started");
    logger.LogEvent("Level_2_Completed");
    // The form with a parameter goes through whatever the check said, so it is traced for each
    // status. The SDK keeps it only after a successful initialisation.
    logger.LogEvent("Bonus", "gold", 200);

    const std::vector<std::string> all = {"Level_2_Started", "Level_2_Completed", "Bonus"};
    EXPECT_EQ(TracedNames(), initialised ? all : std::vector<std::string>{"Bonus"});
    EXPECT_EQ(KeptNames(), initialised ? all : std::vector<std::string>{});
    EXPECT_EQ(Sdk().analyticsCollectionEnabled(), initialised);
    // An unset property differs from "false": a logger that never initialised has told analytics
    // nothing at all, while one that did reports the missing consent as a refusal.
    EXPECT_EQ(Sdk().UserProperty(AnalyticsSdk::kAllowAdPersonalizationSignals),
              initialised ? std::optional<std::string>("false") : std::nullopt)
        << "no consent stored";
}

INSTANTIATE_TEST_SUITE_P(Statuses, AnalyticsLoggerAfterCheck,
                         testing::Values(CheckCase{DependencyStatus::Available, true},
                                         CheckCase{DependencyStatus::UnavailableOther, false},
                                         CheckCase{DependencyStatus::UnavailableMissing, false},
                                         CheckCase{DependencyStatus::UnavailableUpdateRequired,
                                                   false}));

TEST_F(AnalyticsLoggerTest, InitialisingSetsThePropertyBeforeEnablingCollection) {
    world->store().SetInt(game::keys::userConsent, 1);
    CreateLogger();
    ASSERT_TRUE(ChecksAnswered());
    std::vector<std::string> sequence;
    for (const auto& line : world->trace().events()) {
        const std::string event = line["ev"];
        // rfind with position 0 matches only at the start, so this keeps each event whose name
        // begins with "analytics", in trace order.
        if (event.rfind("analytics", 0) == 0)
            sequence.push_back(event);
    }
    // The property comes before collection is switched on, so nothing is collected before
    // analytics knows the answer about personalisation.
    EXPECT_EQ(sequence, (std::vector<std::string>{"analytics_check", "analytics_property",
                                                  "analytics_collection"}));
    EXPECT_EQ(world->trace().EventsNamed("analytics_property").at(0)["value"], "true");
}

TEST_F(AnalyticsLoggerTest, TheLatestLoggerIsTheInstanceAndSurvivesSceneLoads) {
    world->scenes().Register("Consent", 0, [this] { CreateLogger(); });
    // This scene makes no logger of its own, so one that is alive after loading it must have come
    // through from Consent.
    world->scenes().Register("Main", 2, [] { engine::CreateGameObject("level"); });
    EXPECT_FALSE(AnalyticsLogger::ins);
    world->LoadSceneNow("Consent");
    Ref<AnalyticsLogger> first = AnalyticsLogger::ins.get();
    ASSERT_TRUE(first);
    world->LoadScene("Main");
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(AnalyticsLogger::ins.get() == first);

    AnalyticsLogger& second = CreateLogger();
    // Creating another logger moves the instance to it, even though the first was still alive.
    EXPECT_EQ(AnalyticsLogger::ins.get().Get(), &second);
    ASSERT_TRUE(ChecksAnswered());
    Restart(std::nullopt);
    EXPECT_FALSE(AnalyticsLogger::ins) << "a new run starts without a logger";
}

TEST_F(AnalyticsLoggerTest, ALoggerGoneBeforeTheAnswerLeavesAnalyticsAlone) {
    // An answer slow enough that the logger has surely gone by the time it comes.
    AnalyticsLogger& logger = CreateLogger(DependencyStatus::Available, 1.0);
    engine::Destroy(logger.gameObject());
    Frames(1);
    // The check still answers Available. Had the logger been alive, it would have set the property
    // and enabled collection, so finding neither shows that the answer did not act for a destroyed
    // object.
    ASSERT_TRUE(ChecksAnswered());
    EXPECT_FALSE(Sdk().analyticsCollectionEnabled());
    EXPECT_FALSE(Sdk().UserProperty(AnalyticsSdk::kAllowAdPersonalizationSignals));
}

TEST_F(AnalyticsLoggerTest, LevelEventsReachTheStoreOfTheNextRun) {
    RestartOnDisk();
    AnalyticsLogger& logger = CreateLogger();
    ASSERT_TRUE(ChecksAnswered());
    logger.LogEvent("Level_7_Started");
    logger.LogEvent("Level_7_Completed");
    // Starts another run, so the events read below can only have come from what the previous run
    // stored.
    RestartOnDisk();
    std::vector<std::string> stored;
    for (const auto& event : Sdk().ReadStoredEvents())
        stored.push_back(event.name);
    EXPECT_EQ(stored, (std::vector<std::string>{"Level_7_Started", "Level_7_Completed"}));
}

// An empty optional leaves the stored answer as it is, 0 is a refusal and 1 an agreement. told
// lists the property values sent to analytics, in order, over the whole test.
struct ConsentCase {
    const char* name;
    std::optional<int> storedBeforeCheck;
    std::optional<int> storedAfterCheck;  // then FollowConsent
    std::vector<std::string> told;
};

class PersonalizationSignals : public AnalyticsLoggerTest,
                               public testing::WithParamInterface<ConsentCase> {};

// Analytics may pass signals on for ad personalisation only with a stored yes, and hears again
// only when the stored answer no longer says what it was told.
TEST_P(PersonalizationSignals, FollowTheStoredConsentAnswer) {
    const ConsentCase& c = GetParam();
    if (c.storedBeforeCheck)
        world->store().SetInt(game::keys::userConsent, *c.storedBeforeCheck);
    AnalyticsLogger& logger = CreateLogger();
    logger.FollowConsent();  // before the check: nothing to tell yet
    ASSERT_TRUE(ChecksAnswered());
    if (c.storedAfterCheck) {
        world->store().SetInt(game::keys::userConsent, *c.storedAfterCheck);
        logger.FollowConsent();
        // The second call finds the answer already told and must send nothing: AgreedAfterTheStart
        // expects "false", "true" and not a further "true".
        logger.FollowConsent();
    }
    std::vector<std::string> told;
    for (const auto& line : world->trace().EventsNamed("analytics_property")) {
        EXPECT_EQ(line["name"], AnalyticsSdk::kAllowAdPersonalizationSignals);
        told.push_back(line["value"]);
    }
    EXPECT_EQ(told, c.told);
    EXPECT_TRUE(Sdk().analyticsCollectionEnabled());
}

// No answer and a refusal both count as "false", so RefusedAfterTheStart sends it only once.
// WithdrawnAfterTheStart changes the meaning and has to send a second value.
INSTANTIATE_TEST_SUITE_P(
    Answers, PersonalizationSignals,
    testing::Values(ConsentCase{"NoAnswerYet", std::nullopt, std::nullopt, {"false"}},
                    ConsentCase{"Refused", 0, std::nullopt, {"false"}},
                    ConsentCase{"Agreed", 1, std::nullopt, {"true"}},
                    ConsentCase{"AgreedAfterTheStart", std::nullopt, 1, {"false", "true"}},
                    ConsentCase{"RefusedAfterTheStart", std::nullopt, 0, {"false"}},
                    ConsentCase{"WithdrawnAfterTheStart", 1, 0, {"true", "false"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
