/*
 * Checks when the interstitial controller shows, loads and destroys ads. A load needs a frame to
 * finish, and a failed unit passes the turn to the next id in the list, which costs one more. The
 * tests step through those frames by hand and read the controller's log lines beside the SDK
 * calls.
 */
#include "ads/interstitial.h"

#include <gtest/gtest.h>

#include "ads/ads_fixture.h"

namespace {
using game::AdsManagerWrapper;
using testing_support::AdsSetup;
using testing_support::Strings;

using InterstitialTest = testing_support::AdsGameTest;

// Only the value 1 blocks a show. The row with 2 guards against a check for any non-zero value.
struct RemoveAdsCase {
    int removeAds;
    bool shown;
};

class InterstitialRemoveAds : public testing_support::AdsGameTest,
                              public testing::WithParamInterface<RemoveAdsCase> {};

TEST_P(InterstitialRemoveAds, ADirectShowChecksTheFlagItself) {
    AdsManagerWrapper& ads = MakeAds();
    ads._inter->LoadAd();
    Frames(1);
    // Set after the load, so an ad is held in every row and a missing show can only come from the
    // check in ShowAd.
    RemoveAds(GetParam().removeAds);
    ads._inter->ShowAd();
    EXPECT_EQ(CallsNamed("show"), GetParam().shown ? Strings{"interstitial inter-a"} : Strings{});
    EXPECT_EQ(AdsLines().back(),
              GetParam().shown ? "Inter Show Called" : "Inter Loaded with ID Number0")
        << "with ads removed nothing is logged either";
}

INSTANTIATE_TEST_SUITE_P(Values, InterstitialRemoveAds,
                         testing::Values(RemoveAdsCase{0, true}, RemoveAdsCase{1, false},
                                         RemoveAdsCase{2, true}));

TEST_F(InterstitialTest, AShowWithNoAdLoadedStartsALoadAndShowsNothing) {
    AdsManagerWrapper& ads = MakeAds();
    ads._inter->ShowAd();
    // The show is logged before the controller looks for an ad, so the line appears even though
    // nothing is shown.
    EXPECT_EQ(AdsLines(), (Strings{"Inter Show Called", "Inter Loading with ID Number0"}));
    EXPECT_EQ(CallsNamed("load"), Strings{"interstitial inter-a"});
    Frames(3);
    EXPECT_TRUE(CallsNamed("show").empty()) << "the load does not turn into a show";
}

TEST_F(InterstitialTest, ClosingDestroysTheShownAdAndLoadsFromTheFirstIdAgain) {
    AdsSetup setup;
    setup.inter = {"a-fail", "b"};
    AdsManagerWrapper& ads = MakeAds(setup);
    ads._inter->LoadAd();
    // One frame for the first id to fail and one for the second to load.
    Frames(2);
    ASSERT_EQ(AdsLines().back(), "Inter Loaded with ID Number1");
    ads._inter->ShowAd();
    Frames(1);
    EXPECT_EQ(CallsNamed("destroy"), Strings{"interstitial a-fail"})
        << "the failed one went with the next load; the shown one stays while on screen";
    Frames(1);  // closed
    EXPECT_EQ(CallsNamed("destroy").back(), "interstitial b");
    EXPECT_EQ(AdsLines().back(), "Inter Loading with ID Number0");
    // The first id is tried again although it failed last time and the second one filled.
    EXPECT_EQ(CallsNamed("load").back(), "interstitial a-fail");
}

}  // namespace
