/*
 * Plays the shop in the running main scene by tapping its named buttons, then checks gold,
 * catalogue, store writes and the preview model. A tap on a locked tile tries to buy it, and a
 * further tap on the unlocked tile selects it. Opening the shop takes the level down and closing
 * it builds the level again in the chosen skin. OpenShop seeds the store and waits until the
 * buttons stand still, and the write helpers ignore everything up to the frame in which it began.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/ads_manager_wrapper.h"
#include "economy/chair_item.h"
#include "economy/shop_fixture.h"
#include "economy/skin_item.h"
#include "game_base/store_keys.h"
#include "platform/ui/image.h"
#include "racers/player_bot.h"

namespace {
using namespace engine;
using testing_support::kFrameSeconds;
using testing_support::ShopTest;

// Skin 1 of the catalogue costs 200.
TEST_F(ShopTest, ALockedSkinWithTooLittleGoldOnlySoundsAndFlashesTheNotice) {
    OpenShop({{game::keys::gold, 150}});
    // Kept to show later that the preview is still the same object, not a new one of the same
    // model.
    Ref<GameObject> preview = Shop().currSkin;
    Tap("SkinTile1");
    const double tapped = LastSoundAt("selectSkin");
    // LastSoundAt returns -1 when the clip never played, so this also guards the time differences
    // below.
    ASSERT_GE(tapped, 0) << "the tile-tap sound";
    // The notice shows after 0.12 s and hides 0.175 s later, about 0.295 s in all, so half a
    // second covers both switches.
    Seconds(0.5);
    const auto shown = Switched("SkinTile1NoCoins", true);
    const auto hidden = Switched("SkinTile1NoCoins", false);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(hidden.size(), 1u);
    // On the first frames at or after 0.12 s and 0.175 s more.
    EXPECT_GE(shown[0] - tapped, 0.12 - 1e-9);
    EXPECT_LT(shown[0] - tapped, 0.12 + kFrameSeconds);
    EXPECT_GE(hidden[0] - shown[0], 0.175 - 1e-9);
    EXPECT_LT(hidden[0] - shown[0], 0.175 + kFrameSeconds);
    EXPECT_EQ(Gold(), 150);
    EXPECT_TRUE(SkinEntry(1).isLock);
    EXPECT_TRUE(IsActive("SkinTile1Lock"));
    EXPECT_TRUE(IsActive("SkinTile0Select"));
    EXPECT_EQ(KeysWritten(), std::vector<std::string>{});
    EXPECT_EQ(Shop().currSkin, preview);
}

TEST_F(ShopTest, TheExactPriceUnlocksWithOneGoldWriteAndNoNoticeButSelectsNothing) {
    OpenShop({{game::keys::gold, 200}});
    Ref<GameObject> preview = Shop().currSkin;
    Tap("SkinTile1");
    Seconds(0.5);
    EXPECT_EQ(Gold(), 0);
    // 200 gold less the price of 200, written once. A second write would appear here as another
    // element.
    EXPECT_EQ(WritesOf(game::keys::gold), std::vector<std::string>{"0"});
    EXPECT_FALSE(SkinEntry(1).isLock);
    EXPECT_FALSE(IsActive("SkinTile1Lock"));
    EXPECT_EQ(world->Find("SkinTile1Picture")->GetComponent<Image>()->sprite, SkinEntry(1).sprite);
    EXPECT_TRUE(Switched("SkinTile1NoCoins", true).empty()) << "a purchase is not a shortfall";
    EXPECT_TRUE(IsActive("SkinTile0Select"));
    EXPECT_FALSE(IsActive("SkinTile1Select"));
    EXPECT_EQ(Catalogue().currentSkin, &SkinEntry(0));
    EXPECT_EQ(Shop().currSkin, preview);
    ASSERT_EQ(WritesOf("skin").size(), 1u);
    // The trace value is dumped as JSON, so the quotes inside the stored text appear with
    // backslashes and the searched text needs them too.
    EXPECT_NE(WritesOf("skin")[0].find(R"({\"isLock\":false,\"isCurrent\":false})"),
              std::string::npos);
}

TEST_F(ShopTest, ASecondTapSelectsSavesSkinThenChairAndTurnsTheNewPreviewAround) {
    OpenShop({{game::keys::gold, 5000}});
    Tap("SkinTile1");
    Frames(1);
    // The first tap bought the skin and wrote its own keys. This count marks where they end, so
    // that only the second tap's writes are compared.
    const size_t before = KeysWritten().size();
    Tap("SkinTile1");
    Frames(1);
    std::vector<std::string> keys = KeysWritten();
    keys.erase(keys.begin(), keys.begin() + static_cast<long>(before));
    EXPECT_EQ(keys, (std::vector<std::string>{"skin", "chair"}));
    EXPECT_EQ(Catalogue().currentSkin, &SkinEntry(1));
    EXPECT_TRUE(SkinEntry(1).isCurrent);
    EXPECT_FALSE(SkinEntry(0).isCurrent);
    EXPECT_TRUE(IsActive("SkinTile1Select"));
    EXPECT_FALSE(IsActive("SkinTile0Select"));
    ASSERT_TRUE(Shop().currSkin);
    EXPECT_EQ(Shop().currSkin->name, SkinEntry(1).animatedModel.name());
    // The angle is a float, so it is compared with a small tolerance.
    EXPECT_NEAR(Shop().currSkin->transform().localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(Shop().currSkin->transform().parent(), &Shop().Container->transform());
    // 5000 less the 200 paid at the first tap. The second tap charged nothing.
    EXPECT_EQ(Gold(), 4800) << "choosing costs nothing";
}

TEST_F(ShopTest, TheChairsTabShowsOnlyTheChairAtAHundredTimesItsSizeLifted) {
    OpenShop();
    Ref<GameObject> skinPreview = Shop().currSkin;
    // A fresh instance gives the model's own scale, against which the hundredfold preview is
    // measured.
    const vec3 templateScale = Instantiate(ChairEntry(0).animatedModel).transform().localScale();
    Tap("ChairsTab");
    Frames(1);
    EXPECT_TRUE(IsActive("ChairsView"));
    EXPECT_FALSE(IsActive("SkinsView"));
    // The Ref is false, so changing tabs destroys the other preview rather than hiding it.
    EXPECT_FALSE(skinPreview);
    ASSERT_TRUE(Shop().currChair);
    EXPECT_EQ(Shop().currChair->name, ChairEntry(0).animatedModel.name());
    EXPECT_EQ(Shop().currChair->transform().localScale(), templateScale * 100.0f);
    EXPECT_EQ(Shop().currChair->transform().localPosition(), vec3(0, 100, 0));
    EXPECT_EQ(Shop().currChair->layer(), Shop().Container->layer())
        << "on the layer the stand's camera draws";
    EXPECT_TRUE(IsActive("ChairTile0Select"));
    EXPECT_EQ(world->Find("ChairTile1Price")->GetComponent<Text>()->text(), "300 $");
    EXPECT_EQ(world->Find("ChairTile1")->GetComponent<game::ChairItem>()->chair, &ChairEntry(1));
    Tap("SkinsTab");
    Frames(1);
    EXPECT_FALSE(Shop().currChair);
    EXPECT_TRUE(Shop().currSkin);
}

TEST_F(ShopTest, ClosingOnALaterLevelRebuildsItInTheNewSkinWithThePlayButtonWaiting) {
    OpenShop({{game::keys::gold, 5000}, {game::keys::level, 3}});
    EXPECT_FALSE(game::GameManager::Instance->player) << "the level is taken down";
    // The first tap buys skin 1 and the second selects it.
    Tap("SkinTile1");
    Tap("SkinTile1");
    CloseShop();
    EXPECT_FALSE(game::SkinSelectMN::Instance);
    EXPECT_TRUE(IsActive("MenuPanel"));
    EXPECT_FALSE(IsActive("TapToPlayButton")) << "hidden until the bots are on the grid";
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }, 3));
    EXPECT_EQ(Manager().ListBOT.size(), 2u);
    EXPECT_EQ(Racer().skinName, SkinEntry(1).name);
    auto& pool = Catalogue().listRandom;
    // Rebuilding the level takes the worn skin out of the draw pool, which is why neither bot
    // below can wear it.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), &SkinEntry(1)), 0);
    for (const auto& bot : Manager().ListBOT)
        EXPECT_NE(bot->skinName, SkinEntry(1).name);
    Tap("PlayButton");
    EXPECT_TRUE(IsActive("GamePanel"));
}

TEST_F(ShopTest, OnTheFirstLevelTheTutorialStepsAsideForTheShop) {
    // With no level stored the game is on its first level, the one with the tutorial.
    OpenShop();
    EXPECT_FALSE(IsActive("TutorialPanel"));
    EXPECT_FALSE(IsActive("MenuPanel"));
    CloseShop();
    EXPECT_TRUE(IsActive("TutorialPanel"));
    EXPECT_TRUE(IsActive("TapToPlayButton")) << "the first level has no bots to wait for";
    EXPECT_TRUE(Racer().gameObject().activeInHierarchy());
}

TEST_F(ShopTest, TheSelectionMarkOutlivesTheShopAndShowsOnTheNextOne) {
    OpenShop({{game::keys::gold, 5000}});
    Tap("SkinTile2");
    Tap("SkinTile2");
    CloseShop();
    Frames(2);
    // The static reference outlives the shop but no longer points at a tile, so the next shop has
    // to mark the selected skin's new tile itself.
    EXPECT_FALSE(game::SkinItem::currSelectItem.get()) << "its tile went with the shop";
    Tap("ShopButton");
    Seconds(0.5);
    EXPECT_TRUE(IsActive("SkinTile2Select"));
    EXPECT_FALSE(IsActive("SkinTile0Select"));
}

TEST_F(ShopTest, ReloadingTheSceneWithTheShopOpenBuildsOnlyTheNewScenesLevel) {
    OpenShop({{game::keys::level, 2}});
    world->LoadScene("MainScene");
    Frames(2);
    EXPECT_FALSE(game::SkinSelectMN::Instance);
    EXPECT_EQ(Events("state").back()["state"], "START");
    // The old scene's teardown asked for no level: one set-up, the new scene's.
    size_t starts = 0;
    for (const auto& e : Events("state"))
        starts += e["state"] == "START";
    // One START from OpenShop and one from the reload. A third would mean that the closing shop
    // rebuilt the level of the scene being torn down.
    EXPECT_EQ(starts, 2u);
    EXPECT_TRUE(Manager().player);
}

TEST_F(ShopTest, TheModelOfAnUnknownTabChangesNothing) {
    OpenShop();
    Ref<GameObject> preview = Shop().currSkin;
    Shop().ShowModel(2);
    Shop().ShowModel(-1);
    Frames(1);
    EXPECT_TRUE(preview);
    EXPECT_FALSE(Shop().currChair);
}

// The shop's video button, with the run's ad manager and with none.
struct VideoCase {
    bool withAds;
    // Gold expected on top of the starting 50: 200 with ads and 0 without.
    int paid;
};

class ShopVideo : public ShopTest, public testing::WithParamInterface<VideoCase> {
protected:
    // Leaves the shop open with 50 gold and either a loaded video or no ad manager. It returns
    // void because a failing ASSERT leaves the function with a plain return.
    void OpenShopWith50Gold() {
        OpenShop({{game::keys::gold, 50}});
        auto& ads = *game::AdsManagerWrapper::Instance.get();
        if (!GetParam().withAds) {
            Destroy(ads.gameObject());
            // Lets the manager's destruction complete before a test uses the ad button.
            Frames(1);
            return;
        }
        // The run's ads start with the scene; the first video takes a moment to load.
        ASSERT_TRUE(RunUntil([&] { return ads.IsRewardedVideoAvailable(); }, 10));
    }
    // The video plays for a few seconds, then hands out the reward.
    void WatchTheVideo() { Seconds(10); }
};

TEST_P(ShopVideo, PaysTwoHundredOnceWhenThereIsAVideo) {
    OpenShopWith50Gold();
    Tap("ShopAdButton");
    WatchTheVideo();
    EXPECT_EQ(Gold(), 50 + GetParam().paid);
    // The reward must arrive as a single write, and without a video gold is not written at all.
    EXPECT_EQ(WritesOf(game::keys::gold).size(), GetParam().paid ? 1u : 0u);
    EXPECT_FALSE(IsActive("AdNotAvailable")) << "the shop shows no notice";
    EXPECT_TRUE(IsActive("ShopPanel"));
}

TEST_P(ShopVideo, AVideoThatEndsAfterTheShopClosedStillPays) {
    OpenShopWith50Gold();
    // Called directly rather than tapped, so the shop closes right after the video is asked for.
    // The reward then arrives when the shop is gone and must not depend on it.
    Shop().Double_by_AD();
    Shop().btnHome();
    WatchTheVideo();
    EXPECT_FALSE(game::SkinSelectMN::Instance);
    EXPECT_EQ(Gold(), 50 + GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Ads, ShopVideo, testing::Values(VideoCase{true, 200}, VideoCase{false, 0}),
                         [](const auto& info) {
                             // GoogleTest builds the test names from these, so they may hold only
                             // letters, digits and underscores.
                             return info.param.withAds ? "WithAds" : "WithoutAds";
                         });

}  // namespace
