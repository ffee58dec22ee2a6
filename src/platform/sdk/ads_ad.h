#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ads_event.h"
#include "platform/sdk/ads_types.h"
#include "platform/system/trace.h"

namespace engine {

class AdsSdk;

// One ad of the advertising SDK, of any format, for one ad-unit id. An ad is single use: it
// loads once (a failed load may be retried) and shows once. While it loads or shows the SDK
// keeps it alive, so dropping the last handle mid-way still lets it finish. Its notifications
// are raised on the game thread only.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    enum class State { New, Loading, Loaded, FailedToLoad, Showing, Shown, Destroyed };

    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }
    // Whether the network picked it from what it knows of the player: as the app last said when
    // the load began.
    AdPersonalization personalization() const { return personalization_; }

    // Takes the ad out of service: a load or show in progress reports nothing more, and a
    // displayed ad leaves the screen.
    void Destroy();

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<const AdValue&> OnAdPaid;
    AdEvent<> OnAdImpression;

protected:
    Ad(AdsSdk& sdk, AdFormat format, std::string unitId);
    // What the trace of a load adds for this format.
    virtual Json LoadFields() const { return Json::object(); }
    void StartLoad(const AdRequest& request);
    AdsSdk& sdk() const { return *sdk_; }

private:
    friend class AdsSdk;

    AdsSdk* sdk_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::New;
    AdPersonalization personalization_ = AdPersonalization::NonPersonalized;
};

// An ad that covers the screen while it shows: interstitial, rewarded, rewarded interstitial
// and app open.
class FullScreenAd : public Ad {
public:
    // True once loaded and until it is shown or destroyed.
    bool IsLoaded() const;

    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
    AdEvent<const AdError&> OnAdFailedToShow;
    // The rewarded formats only: the viewer earned the reward. Raised at once when the viewer
    // closes the ad having earned it (inside AdsSdk::CloseFullScreenAd), so that the game can
    // keep the reward in that very frame; for an ad that closes by itself, just before
    // OnAdClosed.
    AdEvent<const AdReward&> OnUserEarnedReward;

protected:
    using Ad::Ad;
    void StartShow();

private:
    friend class AdsSdk;

    bool rewardGranted_ = false;
};

}  // namespace engine
