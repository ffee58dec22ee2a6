/*
 * Brings analytics up in steps: Awake starts the dependency check, its answer lands in
 * OnDependenciesChecked, and only Available goes on to InitializeAnalytics. That step sends the
 * stored consent answer, turns collection on and sets analyticsInitialized, which FollowConsent
 * and the one-argument LogEvent test first. signalsAllowed_ keeps what was last sent, so
 * FollowConsent can tell a changed answer from an old one.
 */
#include "ads/analytics_logger.h"

#include "game_base/store_keys.h"
#include "platform/sdk/analytics_sdk.h"

namespace game {

using engine::AnalyticsSdk;
using engine::DependencyStatus;

void AnalyticsLogger::Awake() {
    ins = engine::Ref<AnalyticsLogger>(*this);
    // The answer arrives on the game thread through the SDK's queue, never from the worker.
    engine::Ref<AnalyticsLogger> self(*this);
    // The callback holds a Ref instead of `this`, so an answer that comes after the component is
    // gone fails the test and is dropped.
    AnalyticsSdk::Current().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (self)
            self->OnDependenciesChecked(status);
    });
    engine::DontDestroyOnLoad(gameObject());
}

void AnalyticsLogger::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (dependencyStatus == DependencyStatus::Available)
        InitializeAnalytics();
}

namespace {
// Only a stored yes allows them: a refusal, and a first run before any answer, do not.
bool ConsentStored() {
    return engine::Store::GetInt(keys::userConsent, 0) != 0;
}
}  // namespace

void AnalyticsLogger::InitializeAnalytics() {
    // Goes first, so the SDK has the consent answer by the time collection starts.
    TellPersonalizationSignals();
    AnalyticsSdk::Current().SetAnalyticsCollectionEnabled(true);
    analyticsInitialized = true;
}

void AnalyticsLogger::FollowConsent() {
    // If false was sent at the start and 1 is stored later, the first call sends "true" and the
    // next finds them equal and sends nothing.
    if (analyticsInitialized && ConsentStored() != signalsAllowed_)
        TellPersonalizationSignals();
}

void AnalyticsLogger::TellPersonalizationSignals() {
    signalsAllowed_ = ConsentStored();
    AnalyticsSdk::Current().SetUserProperty(AnalyticsSdk::kAllowAdPersonalizationSignals,
                                            signalsAllowed_ ? "true" : "false");
}

void AnalyticsLogger::LogEvent(const std::string& info) {
    if (!analyticsInitialized)
        return;
    AnalyticsSdk::Current().LogEvent(info);
}

void AnalyticsLogger::LogEvent(const std::string& info, const std::string& parameterName,
                               int parameterValue) {
    AnalyticsSdk::Current().LogEvent(info, parameterName, parameterValue);
}

}  // namespace game
