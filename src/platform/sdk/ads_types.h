#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The simulated advertising network's vocabulary: formats, banner placement, what a load asks
// for and what the network answers.

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, AppOpen };

// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A smart banner spans the screen's width; the others have the network's fixed sizes.
enum class AdSize { SmartBanner, Banner, MediumRectangle, FullBanner, Leaderboard };

enum class ScreenOrientation { Portrait, Landscape };

// The app's visibility as the network reports it.
enum class AppState { Background, Foreground };

enum class AdapterState { NotReady, Ready };

// Whether the network may pick its ads from what it knows of the player. Until the app says,
// it may not.
enum class AdPersonalization { NonPersonalized, Personalized };

// Adapter name to its state, in name order.
using InitializationStatus = std::map<std::string, AdapterState>;

// What a load asks the network for; the default request carries nothing extra.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

// Applied to every later request: devices listed here get test ads.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

enum class AdErrorCode { NoFill, NetworkError, NotReady, AlreadyShown, AnotherAdShowing };

// How the network answers the loads of one ad unit: with an ad, with no ad to give, or with an
// error of its own.
enum class LoadOutcome { Fill, NoFill, Error };

struct AdUnitBehaviour {
    LoadOutcome load = LoadOutcome::Fill;
    // Seconds from a load to its answer; none: the network's load delay.
    std::optional<double> latency;
    // Rewarded formats: whether a viewer who stays to the end earns the reward.
    bool grantsReward = true;
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// The revenue an impression earned, in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

std::string_view ToString(AdFormat format);
std::string_view ToString(AdPosition position);
std::string_view ToString(AdSize size);
std::string_view ToString(ScreenOrientation orientation);
std::string_view ToString(AppState state);
std::string_view ToString(AdapterState state);
std::string_view ToString(AdErrorCode code);

}  // namespace engine
