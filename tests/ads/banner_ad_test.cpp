/*
 * Drives the ad manager's two banner controllers through show, load and hide. The tests compare
 * the recorded SDK calls with the list of banners the SDK has up, which tells a load that was
 * asked for from a banner that is really there. A shown banner needs a frame to appear.
 */
#include "ads/banner_ad.h"

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"

namespace {
using game::AdPosition;
using game::AdSize;
using game::AdsManagerWrapper;
using testing_support::Strings;

using BannerAdTest = testing_support::AdsGameTest;

TEST_F(BannerAdTest, WithAdsRemovedAShowKeepsThePlaceAndSizeButLoadsNothing) {
    AdsManagerWrapper& ads = MakeAds();
    RemoveAds(1);
    ads._banner->ShowAd(AdPosition::TopRight, AdSize::Leaderboard);
    Frames(2);
    EXPECT_TRUE(CallsNamed("load").empty());
    EXPECT_TRUE(Sdk().banners().empty());

    // LoadAd takes no arguments and the flag is still set. The banner therefore gets its place and
    // size from the refused ShowAd, and the flag stops ShowAd but not LoadAd.
    ads._banner->LoadAd();
    Frames(1);
    ASSERT_EQ(Sdk().banners().size(), 1u);
    EXPECT_EQ(Sdk().banners()[0].position, AdPosition::TopRight);
    EXPECT_EQ(Sdk().banners()[0].size, AdSize::Leaderboard);
}

TEST_F(BannerAdTest, ABannerStaysUpIgnoringFurtherShowsUntilHidden) {
    AdsManagerWrapper& ads = MakeAds();
    ads._rectBanner->ShowAd(AdPosition::Center, AdSize::MediumRectangle);
    Frames(1);
    EXPECT_EQ(AdsLines(),
              (Strings{"RectBanner Loading with ID Number0", "RectBanner Loaded with ID Number0"}))
        << "the lines name the controller's object";
    ads._rectBanner->ShowAd(AdPosition::Top, AdSize::Banner);
    Frames(1);
    EXPECT_EQ(CallsNamed("load").size(), 1u);
    ASSERT_EQ(Sdk().banners().size(), 1u);

    ads._rectBanner->HideAd();
    // No frame runs in between: hiding removes the banner at once.
    EXPECT_TRUE(Sdk().banners().empty());
    ads._rectBanner->ShowAd(AdPosition::Top, AdSize::Banner);
    Frames(1);
    ASSERT_EQ(Sdk().banners().size(), 1u) << "after a hide the controller shows again";
    EXPECT_EQ(Sdk().banners()[0].position, AdPosition::Top);
}

TEST_F(BannerAdTest, HidingWhileTheBannerLoadsKeepsItOffTheScreen) {
    AdsManagerWrapper& ads = MakeAds();
    ads._banner->ShowAd(AdPosition::Bottom, AdSize::SmartBanner);
    // No frame has run since the show, so the load is still pending when the hide destroys the
    // banner.
    ads._banner->HideAd();
    Frames(3);
    EXPECT_TRUE(Sdk().banners().empty());
    EXPECT_EQ(CallsNamed("destroy"), Strings{"banner banner-a"});
}

}  // namespace
