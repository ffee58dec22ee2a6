/*
 * Switches analytics on once the SDK reports its dependencies available, and forwards events to
 * it. Awake publishes the instance and sends the check; the answer reaches OnDependenciesChecked,
 * which calls InitializeAnalytics only for Available. Any other status is kept in dependencyStatus
 * and leaves analyticsInitialized unset.
 */
#include "ads/analytics_logger.h"

#include "platform/sdk/analytics_sdk.h"

namespace game {

using engine::AnalyticsSdk;
using engine::DependencyStatus;

void AnalyticsLogger::Awake() {
    ins = engine::Ref<AnalyticsLogger>(*this);
    // The answer arrives on the game thread through the SDK's queue, never from the worker.
    engine::Ref<AnalyticsLogger> self(*this);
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

void AnalyticsLogger::InitializeAnalytics() {
    AnalyticsSdk& sdk = AnalyticsSdk::Current();
    sdk.SetUserProperty(AnalyticsSdk::kAllowAdPersonalizationSignals, "true");
    sdk.SetAnalyticsCollectionEnabled(true);
    // Set last, once the property and collection calls have been made.
    analyticsInitialized = true;
}

void AnalyticsLogger::LogEvent(const std::string& info) {
    // Events that come before the dependency answer are dropped, not queued for later.
    if (!analyticsInitialized)
        return;
    AnalyticsSdk::Current().LogEvent(info);
}

void AnalyticsLogger::LogEvent(const std::string& info, const std::string& parameterName,
                               int parameterValue) {
    AnalyticsSdk::Current().LogEvent(info, parameterName, parameterValue);
}

}  // namespace game
