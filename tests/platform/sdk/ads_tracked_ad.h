/*
 * Lets the ads tests load and show the four full-screen formats in one way, although they hand out
 * their ads differently. Load starts the load through the format's own API and attaches handlers
 * that append a short text to Tracked::heard for each report, and Show later calls the matching
 * type's Show. Interstitial and rewarded ads exist before the load, while the other two arrive
 * with a successful load callback. The handlers keep a reference to the Tracked, so it must
 * outlive every frame that can still deliver a report.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ads_app_open_ad.h"
#include "platform/sdk/ads_interstitial_ad.h"
#include "platform/sdk/ads_rewarded_ad.h"
#include "platform/sdk/ads_rewarded_interstitial_ad.h"

namespace testing_support {

using engine::AdError;
using engine::AdFormat;
using engine::AdRequest;
using engine::FullScreenAd;

// A full-screen ad of any format, with a record of everything it reported.
struct Tracked {
    AdFormat format;
    std::shared_ptr<FullScreenAd> ad;  // at once, or from the load callback
    // In order of arrival. Tests clear it between phases so that they compare only the later
    // reports.
    std::vector<std::string> heard;
};

// Needs tracked.ad to be set, so it runs right after creation or, for the callback formats, once
// the load has succeeded.
inline void ListenToShow(Tracked& tracked) {
    FullScreenAd& ad = *tracked.ad;
    ad.OnAdOpened.Add([&tracked] { tracked.heard.push_back("opened"); });
    ad.OnAdImpression.Add([&tracked] { tracked.heard.push_back("impression"); });
    ad.OnAdPaid.Add([&tracked](const engine::AdValue& value) {
        tracked.heard.push_back("paid " + value.currencyCode);
    });
    ad.OnAdClosed.Add([&tracked] { tracked.heard.push_back("closed"); });
    ad.OnAdFailedToShow.Add([&tracked](const AdError& error) {
        tracked.heard.push_back("failed_to_show " + std::string(engine::ToString(error.code)));
    });
    // Rewarded interstitials are left out because they report the reward through the callback
    // passed to Show.
    if (tracked.format == AdFormat::Rewarded) {
        ad.OnUserEarnedReward.Add([&tracked](const engine::AdReward& reward) {
            tracked.heard.push_back("reward " + reward.type);
        });
    }
}

// Starts a load through the format's own API.
inline std::unique_ptr<Tracked> Load(AdFormat format, const std::string& unit,
                                     const AdRequest& request = {}) {
    // Held on the heap so that its address, which the handlers capture, stays the same when the
    // pointer is returned.
    auto tracked = std::make_unique<Tracked>(Tracked{format, nullptr, {}});
    Tracked& t = *tracked;
    auto takeFromCallback = [&t](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        // On failure t.ad stays null and no show handlers are attached, so such a Tracked cannot
        // be passed to Show.
        if (error) {
            EXPECT_FALSE(ad) << "a failed load hands out no ad";
            t.heard.push_back("failed_to_load " + std::string(engine::ToString(error->code)));
            return;
        }
        t.heard.push_back("loaded");
        t.ad = std::move(ad);
        ListenToShow(t);
    };
    // For formats whose ad exists first. It runs before LoadAd, so no report can be missed.
    auto listenToLoad = [&t] {
        t.ad->OnAdLoaded.Add([&t] { t.heard.push_back("loaded"); });
        t.ad->OnAdFailedToLoad.Add([&t](const AdError& error) {
            t.heard.push_back("failed_to_load " + std::string(engine::ToString(error.code)));
        });
        ListenToShow(t);
    };
    switch (format) {
        case AdFormat::Interstitial: {
            auto ad = engine::InterstitialAd::Create(unit);
            t.ad = ad;
            listenToLoad();
            ad->LoadAd(request);
            break;
        }
        case AdFormat::Rewarded: {
            auto ad = engine::RewardedAd::Create(unit);
            t.ad = ad;
            listenToLoad();
            ad->LoadAd(request);
            break;
        }
        case AdFormat::RewardedInterstitial:
            engine::RewardedInterstitialAd::Load(unit, request, takeFromCallback);
            break;
        case AdFormat::AppOpen:
            engine::AppOpenAd::Load(unit, engine::ScreenOrientation::Portrait, request,
                                    takeFromCallback);
            break;
        case AdFormat::Banner:
            // Fails the calling test but still returns a Tracked, whose ad is null.
            ADD_FAILURE() << "banners are tracked on their own";
            break;
    }
    return tracked;
}

// Requires a non-null ad. The unchecked casts hold because Load created the ad from the same
// format value that is switched on here.
inline void Show(Tracked& t) {
    switch (t.format) {
        case AdFormat::Interstitial:
            std::static_pointer_cast<engine::InterstitialAd>(t.ad)->Show();
            break;
        case AdFormat::Rewarded:
            std::static_pointer_cast<engine::RewardedAd>(t.ad)->Show();
            break;
        case AdFormat::RewardedInterstitial:
            std::static_pointer_cast<engine::RewardedInterstitialAd>(t.ad)->Show(
                [&t](const engine::AdReward& reward) {
                    t.heard.push_back("reward " + reward.type);
                });
            break;
        case AdFormat::AppOpen:
            std::static_pointer_cast<engine::AppOpenAd>(t.ad)->Show();
            break;
        case AdFormat::Banner:
            break;
    }
}

inline bool Rewards(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

}  // namespace testing_support
