/*
 * Turns the ad enums into fixed text, which AdsSdk uses in its trace fields. The returned views
 * refer to string literals, so they stay valid for the whole run and need no copy. No switch has a
 * default, which lets compilers warn about an enumerator without a name; a value outside the
 * enumerators gives "unknown".
 */
#include "platform/sdk/ads_types.h"

namespace engine {

// Lower case with underscores, unlike the other overloads, whose names match their enumerators.
// The text fills the trace's format field, so changing it changes the trace.
std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded_interstitial";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::AppOpen:
            return "app_open";
    }
    return "unknown";
}

std::string_view ToString(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            return "Center";
    }
    return "unknown";
}

std::string_view ToString(AdSize size) {
    switch (size) {
        case AdSize::SmartBanner:
            return "SmartBanner";
        case AdSize::Banner:
            return "Banner";
        case AdSize::MediumRectangle:
            return "MediumRectangle";
        case AdSize::FullBanner:
            return "FullBanner";
        case AdSize::Leaderboard:
            return "Leaderboard";
    }
    return "unknown";
}

std::string_view ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::Landscape:
            return "Landscape";
    }
    return "unknown";
}

std::string_view ToString(AppState state) {
    switch (state) {
        case AppState::Background:
            return "Background";
        case AppState::Foreground:
            return "Foreground";
    }
    return "unknown";
}

// Becomes the value beside each adapter's name in the initialized event, as in
// "SimulatedAdNetwork" with "Ready".
std::string_view ToString(AdapterState state) {
    switch (state) {
        case AdapterState::NotReady:
            return "NotReady";
        case AdapterState::Ready:
            return "Ready";
    }
    return "unknown";
}

// Fills the code field of failed_to_load and failed_to_show events. The first two codes come from
// loads and the other three from shows; the readable sentence travels separately in
// AdError::message.
std::string_view ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NotReady:
            return "NotReady";
        case AdErrorCode::AlreadyShown:
            return "AlreadyShown";
        case AdErrorCode::AnotherAdShowing:
            return "AnotherAdShowing";
    }
    return "unknown";
}

}  // namespace engine
