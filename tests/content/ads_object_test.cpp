/*
 * Builds the whole ads object and drives it through the fixture's ad SDK, from its unit ids to a
 * paid video and a declined countdown. The tests that show ads initialise them first, then let
 * frames pass for the results to arrive. What the SDK was asked to do is read back from its
 * recorded calls.
 */
#include "content/ads_object.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/ads_fixture.h"
#include "ads/rewarded_inter_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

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
    // The set drops repeats while the count keeps them, so the two agree only if no id occurs
    // twice, within one controller's list or across two.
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
    // Exactly one payment: a reward paid again in a later frame would fail here too.
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "the next video is ready again";
}

TEST_F(AdsObjectTest, TheCountdownPanelStartsClosedAndItsButtonDeclines) {
    AdsManagerWrapper& ads = content::BuildAdsObject();
    ASSERT_TRUE(ads.RewardPanel);
    game::RewardedInterPanel& panel = *ads.RewardPanel;
    EXPECT_FALSE(panel.gameObject().activeSelf());
    ASSERT_TRUE(panel.msg && panel.RewardMsg);
    // The panel is still closed, so the search is passed true to take in inactive objects.
    auto buttons = panel.GetComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(buttons.size(), 1u);

    InitializeAds(ads);
    ads._rewardInter->LoadAd();
    Frames(1);
    ads.ShowRewardedInterStitialHandler(nullptr, "Skip a level", true);
    ASSERT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.RewardMsg->text(), "Skip a level");
    EXPECT_EQ(panel.msg->text(), "Ads Starting in 5 sec");
    buttons[0]->onClick.Invoke();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // The full list of show calls is compared: declining leads to this one interstitial and no
    // other ad.
    EXPECT_EQ(CallsNamed("show"), Strings{"interstitial swivel-test/interstitial-main"});
}

}  // namespace
