/*
 * Checks the ads object built from the game's own ads file: its ids reach the controllers, a
 * rewarded video pays out, and the countdown panel and the notice open and close as they should.
 * Each test builds the object, and those that need ads then initialise it and let time pass, so
 * that loads can finish before anything is shown. Results are read from the objects themselves and
 * from the calls recorded by the SDK.
 */
#include "content/scenes/ads_object.h"

#include "content/formats/ads_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "ads/rewarded_inter_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {
using game::AdsManagerWrapper;
using testing_support::Strings;

// The game's own ads file, with the network's latencies counted in frames.
class AdsObjectTest : public testing_support::AdsGameTest {
protected:
    AdsObjectTest() { Sdk().KeepTimeByFrames(); }

    // Read anew for each test, as the fixture is; the expected ids come from here, so editing the
    // file's ids doesn't break the comparisons.
    const content::AdsFile file = content::AdsFile::Load(content::DefaultAdsFile());
};

TEST_F(AdsObjectTest, WiresEveryControllerWithTheFilesIdsAndSurvivesLoads) {
    // Only this scene builds the ads object. Main is empty, so whatever is found after the switch
    // was carried over from here.
    world->scenes().Register("Consent", 0, [this] { content::BuildAdsObject(file); });
    world->scenes().Register("Main", 2, [] {});
    world->LoadSceneNow("Consent");
    engine::Ref<AdsManagerWrapper> ads = AdsManagerWrapper::Instance.get();
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->testDeviceIds.empty());

    EXPECT_EQ(ads->testDeviceIds, file.testDevices);
    const content::AdsFile::Controllers& ids = file.controllers;
    EXPECT_EQ(ads->_inter->AdUnitID, ids.Interstitial);
    EXPECT_EQ(ads->_rewarded->AdUnitID, ids.Rewarded);
    EXPECT_EQ(ads->_banner->AdUnitID, ids.Banner);
    EXPECT_EQ(ads->_rectBanner->AdUnitID, ids.RectBanner);
    EXPECT_EQ(ads->_appOpen->AdUnitID, ids.AppOpen);
    EXPECT_EQ(ads->_cp->AdUnitID, ids.CPInterstitial);
    EXPECT_EQ(ads->_rewardInter->AdUnitID, ids.RewardedInterstitial);
    EXPECT_GE(ids.Rewarded.size(), 2u) << "a unit to fall through to";
    EXPECT_TRUE(ads->_appOpen->OnFocus);
    // The simulated network must take on each unit's latency and load result from the file, or the
    // timed waits in the other tests would mean little.
    for (const auto& [id, behaviour] : file.units) {
        EXPECT_EQ(Sdk().unitBehaviour(id).latency, behaviour.latency) << id;
        EXPECT_EQ(Sdk().unitBehaviour(id).load, behaviour.load) << id;
    }

    world->LoadScene("Main");
    // Gives the requested switch a frame to happen before the tree is checked.
    Frames(1);
    EXPECT_TRUE(ads && ads->_rewardInter) << "the whole tree survives the load";
}

TEST_F(AdsObjectTest, StartsUpAndPaysARewardedVideoEndToEnd) {
    AdsManagerWrapper& ads = content::BuildAdsObject(file);
    InitializeAds(ads);
    Seconds(1.5);  // the preloads' latencies
    EXPECT_EQ(CallsNamed("set_request_configuration").size(), 1u);
    ads.ShowBanner(game::AdPosition::Bottom, game::AdSize::SmartBanner);
    Frames(1);
    Seconds(1);
    EXPECT_EQ(Sdk().banners().size(), 1u);

    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    int paid = 0;
    // Counting the calls, rather than setting a flag, also catches a reward paid twice.
    ads.ShowRewardedVideo([&] { ++paid; });
    Frames(3);
    EXPECT_EQ(paid, 1);
    Seconds(1);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable()) << "the next video is ready again";
}

TEST_F(AdsObjectTest, TheCountdownPanelStartsClosedAndItsButtonDeclines) {
    AdsManagerWrapper& ads = content::BuildAdsObject(file);
    ASSERT_TRUE(ads.RewardPanel);
    game::RewardedInterPanel& panel = *ads.RewardPanel;
    EXPECT_FALSE(panel.gameObject().activeSelf());
    ASSERT_TRUE(panel.msg && panel.RewardMsg);
    // The panel is still closed, so inactive objects have to be included in the search.
    auto buttons = panel.GetComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(buttons.size(), 1u);

    InitializeAds(ads);
    // This ad is asked for explicitly, and the wait after it covers its latency; the countdown is
    // opened only then.
    ads._rewardInter->LoadAd();
    Seconds(1.5);
    ads.ShowRewardedInterStitialHandler(nullptr, "Skip a level", true);
    ASSERT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.RewardMsg->text(), "Skip a level");
    EXPECT_EQ(panel.msg->text(), "Ads Starting in 5 sec");
    buttons[0]->onClick.Invoke();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // Declining leads to a plain interstitial from the first id. Comparing the whole list also
    // proves that nothing else was shown.
    EXPECT_EQ(CallsNamed("show"), Strings{"interstitial " + file.controllers.Interstitial[0]});
}

// Opened as the test component opens it, with no reward message, the card still shows
// something between its ribbon and its countdown: what the countdown leads to.
TEST_F(AdsObjectTest, TheCountdownCardIsFilledBetweenItsRibbonAndItsCountdown) {
    AdsManagerWrapper& ads = content::BuildAdsObject(file);
    InitializeAds(ads);
    ads._rewardInter->LoadAd();
    Seconds(1.5);
    ads.ShowRewardedInterStitialHandler(nullptr, "", true);
    Frames(1);
    const auto ribbon = engine::UI::ScreenRectOf("RewardedInterRibbon");
    const auto countdown = engine::UI::ScreenRectOf("CountdownMsg");
    ASSERT_TRUE(ribbon && countdown);
    // Screen y grows upwards, so the gap runs from the countdown's upper edge to the ribbon's
    // lower one. With the ribbon at y 700 and a countdown at 400 that is 60 high, it spans 460 to
    // 700, or 240 rows.
    const float top = ribbon->y, bottom = countdown->y + countdown->height;
    // Must hold before the gap becomes a vector's size: a negative height can't be converted to
    // one.
    ASSERT_GT(top - bottom, 100.0f);
    // The rows of the gap that something drawn covers.
    std::vector<bool> covered(static_cast<size_t>(top - bottom), false);
    engine::GameObject& card = *world->Find("RewardedInterCard");
    // Marks the rows a component's rectangle spans. Rows already marked stay so, which counts
    // overlapping pieces once. The card itself is left out, since its own background would fill
    // the gap.
    auto cover = [&](const engine::Component& shown) {
        const auto rect = engine::UI::ScreenRectOf(shown.gameObject().name);
        if (!rect || &shown.gameObject() == &card)
            return;
        for (size_t row = 0; row < covered.size(); ++row) {
            // Samples the middle of the row: with the bottom at 460, row 0 is tested at 460.5.
            const float y = bottom + static_cast<float>(row) + 0.5f;
            covered[row] = covered[row] || (y >= rect->y && y <= rect->y + rect->height);
        }
    };
    // An image without a sprite, like an empty text below, doesn't count as something drawn.
    for (engine::Image* image : card.GetComponentsInChildren<engine::Image>()) {
        if (image->sprite && image->gameObject().name != "RewardedInterRibbon")
            cover(*image);
    }
    for (engine::Text* text : card.GetComponentsInChildren<engine::Text>()) {
        if (!text->text().empty())
            cover(*text);
    }
    const auto rows = std::count(covered.begin(), covered.end(), true);
    // Of 240 rows, more than 144 must be covered.
    EXPECT_GT(static_cast<float>(rows), 0.6f * static_cast<float>(covered.size()));
}

TEST_F(AdsObjectTest, TheNoticeStandsInForACountdownThatCouldEndInNoAdAndItsButtonCloses) {
    AdsManagerWrapper& ads = content::BuildAdsObject(file);
    ASSERT_TRUE(ads.adNot_Available);
    EXPECT_FALSE(ads.adNot_Available->activeSelf());
    // With no InitializeAds before it, the same call that opens the countdown elsewhere must open
    // the notice and leave the panel closed.
    ads.ShowRewardedInterStitialHandler(nullptr, "Skip a level", true);  // not initialised
    EXPECT_TRUE(ads.adNot_Available->activeSelf());
    EXPECT_FALSE(ads.RewardPanel->gameObject().activeSelf());
    // Searched only once the notice is open, so inactive objects needn't be included.
    auto buttons = ads.adNot_Available->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]->onClick.Invoke();
    EXPECT_FALSE(ads.adNot_Available->activeSelf());
}

}  // namespace
