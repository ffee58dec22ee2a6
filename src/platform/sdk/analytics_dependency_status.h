#pragma once

#include <string_view>

namespace engine {

// What the analytics SDK's dependency check found. Only Available lets analytics run; the
// others say why it cannot.
enum class DependencyStatus {
    Available,
    // The services analytics needs are switched off on this device.
    UnavailableDisabled,
    // A required service is not installed.
    UnavailableMissing,
    // A required service is too old and must be updated first.
    UnavailableUpdateRequired,
    // A required service is being updated right now.
    UnavailableUpdating,
    // Any other reason, and the value before a check has answered.
    UnavailableOther,
};

constexpr std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace engine
