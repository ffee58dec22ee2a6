#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The one integer parameter an analytics event may carry.
struct AnalyticsParameter {
    std::string name;
    int value = 0;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// One event as the analytics SDK records it.
struct AnalyticsEvent {
    using Clock = std::chrono::system_clock;
    using Time = std::chrono::time_point<Clock, std::chrono::milliseconds>;

    Time time;            // wall clock, to the millisecond
    std::string session;  // the GUID of the run that logged it
    std::string name;
    std::optional<AnalyticsParameter> parameter;

    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace engine
