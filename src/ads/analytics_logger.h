#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/sdk/analytics_dependency_status.h"

namespace game {

// Sets up the analytics SDK and forwards the game's named events to it. Lives in the consent
// scene and survives every later load; the latest one created is `ins`.
class AnalyticsLogger : public engine::Component {
private:
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

protected:
    bool analyticsInitialized = false;

public:
    static engine::ProcessStatic<engine::Ref<AnalyticsLogger>> ins;

    void Awake() override;

    // Dropped until analytics is initialised; never queued or retried.
    void LogEvent(const std::string& info);
    // Reaches the SDK whether or not analytics is initialised.
    void LogEvent(const std::string& info, const std::string& parameterName, int parameterValue);

    // Once analytics is initialised, tells it again whether it may pass signals on for ad
    // personalisation when the stored consent answer no longer says what it was told.
    void FollowConsent();

private:
    void OnDependenciesChecked(engine::DependencyStatus status);
    void InitializeAnalytics();
    void TellPersonalizationSignals();

    // What analytics was last told of ad-personalisation signals.
    bool signalsAllowed_ = false;
};

// Defined once the class is complete: the Ref inside needs to see it.
inline engine::ProcessStatic<engine::Ref<AnalyticsLogger>> AnalyticsLogger::ins;

}  // namespace game
