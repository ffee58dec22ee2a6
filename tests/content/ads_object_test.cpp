#include "content/ads_object.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/ads_fixture.h"

namespace {
using game::AdsManagerWrapper;
using testing_support::Strings;

using AdsObjectTest = testing_support::AdsGameTest;

TEST_F(AdsObjectTest, WiresEveryControllerWithItsOwnIdsAndSurvivesLoads) {
    world->scenes().Register("Consent", 0, [] { content::BuildAdsObject(); });
    world->scenes().Register("Main", 2, [] {});
    world->LoadSceneNow("Consent");
    engine::Ref<AdsManagerWrapper> ads = AdsManagerWrapper::Instance.get();
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->testDeviceIds.empty());

    std::set<std::string> ids;
    size_t count = 0;
    auto collect = [&](const Strings& list) {
        EXPECT_FALSE(list.empty());
        ids.insert(list.begin(), list.end());
        count += list.size();
    };
    collect(ads->_inter->AdUnitID);
    collect(ads->_rewarded->AdUnitID);
    collect(ads->_banner->AdUnitID);
    collect(ads->_rectBanner->AdUnitID);
    collect(ads->_appOpen->AdUnitID);
    collect(ads->_cp->AdUnitID);
    collect(ads->_rewardInter->AdUnitID);
    EXPECT_EQ(ids.size(), count) << "no two units share an id";
    EXPECT_TRUE(ads->_appOpen->OnFocus);

    world->LoadScene("Main");
    Frames(1);
    EXPECT_TRUE(ads && ads->_rewardInter) << "the whole tree survives the load";
}

TEST_F(AdsObjectTest, StartsUpAndPaysARewardedVideoEndToEnd) {
    AdsManagerWrapper& ads = content::BuildAdsObject();
    InitializeAds(ads);
    EXPECT_EQ(CallsNamed("set_request_configuration").size(), 1u);
    ads.ShowBanner(game::AdPosition::Bottom, game::AdSize::SmartBanner);
    Frames(1);
    EXPECT_EQ(Sdk().banners().size(), 1u);

    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    int paid = 0;
    ads.ShowRewardedVideo([&] { ++paid; });
    Frames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "the next video is ready again";
}

}  // namespace
