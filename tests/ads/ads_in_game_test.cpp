/*
 * Plays the main scene without a window and checks what ads do to the game: the gold and levels
 * they pay, the notices shown in their place, the panels that carry them and the room left for the
 * banner. A test stores its values and sets its ad units first, starts the scene through a helper
 * that drives it to a screen, then taps buttons and lets frames pass. Outcomes are read from the
 * store, from which objects are active and from the trace, where the order and frame of events can
 * be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_manager_wrapper.h"
#include "ads/rewarded_inter_panel.h"
#include "ads/rewarded_interstitial.h"
#include "content/scenes/run_content.h"
#include "core/ui_manager.h"
#include "game_base/store_keys.h"
#include "platform/sdk/ads_sdk.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "support/game_harness.h"

// The ad manager in the running game: made from assets/ads.json as the consent scene leaves it,
// reached through the screens' buttons, its ads shown on the overlay that headless runs close by
// themselves once they may.

namespace {
using engine::LoadOutcome;
using game::keys::gold;
using game::keys::level;

// The helpers that the case tables call are public, because their lambdas and BothVideoUnits take
// an AdsInGame& from outside the class. The void helpers use ASSERT_ macros, which return from the
// enclosing function and so cannot stand in one that returns a value.
class AdsInGame : public testing_support::GameHarness {
public:
    // How a unit of the game's ads file answers this run; before the scene makes the ad manager,
    // as swivel --ads would.
    void SetUnit(const std::string& id, LoadOutcome load, bool grants = true) {
        // The reference changes the loaded content in place. at() refuses an id that the ads file
        // lacks, so a misspelt unit fails the test and does not quietly leave the real one as it
        // was.
        engine::AdUnitBehaviour& unit = content::LoadRunContent().ads.units.at(id);
        unit.load = load;
        unit.grantsReward = grants;
    }
    game::AdsManagerWrapper& Ads() { return *game::AdsManagerWrapper::Instance.get(); }
    engine::AdsSdk& Sdk() { return world->GetSubsystem<engine::AdsSdk>(); }
    int Gold() const { return world->store().GetInt(gold); }

    void WaitOnTheMenu(int storedLevel) {
        StartMainScene({{level, storedLevel}});
        Seconds(2);
    }
    void PlayUntilReady(int storedLevel) {
        StartMainScene({{level, storedLevel}});
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        Tap("PlayButton");
    }
    // Won with the level's coins all paid in.
    void PlayUntilTheWinPanel(int storedLevel) {
        PlayUntilReady(storedLevel);
        // The racer is put at the finish and not raced there, so a win does not depend on how the
        // race goes.
        Racer().transform().SetPosition({0, 0.5f, -5.5f});  // inside the finish
        ASSERT_TRUE(RunUntil([&] { return IsActive("WinPanel"); }, 10));
        // TheWinPanelsVideo test reads 100 gold right after this wait, so the wait must outlast
        // the payment of the coins.
        Seconds(3);
    }
    void PlayUntilTheLosePanel(int storedLevel) {
        PlayUntilReady(storedLevel);
        Racer().Dead();
        Frames(1);
        ASSERT_TRUE(IsActive("LosePanel"));
        Seconds(0.5);  // the card grows in before its buttons sit still
    }
    void PlayUntilTheEndPanel(bool win, int storedLevel) {
        if (win) {
            PlayUntilTheWinPanel(storedLevel);
        } else {
            PlayUntilTheLosePanel(storedLevel);
        }
    }
    // Frames until an ad shown now or in the next frame has gone again; false if it is still up
    // after `seconds`.
    bool UntilTheAdHasGone(double seconds = 7) {
        // The result of this short wait is dropped on purpose. A card that is already up ends it
        // at once, and when no ad comes it costs a tenth of a second, after which the second wait
        // succeeds straight away. That is why the no-fill cases can call this too.
        RunUntil([&] { return IsActive("AdCard"); }, 0.1);
        return RunUntil([&] { return !IsActive("AdCard"); }, seconds);
    }
    // Formats of the shown ads in order, over the whole trace. Comparing the full list with one
    // entry therefore also proves that no other ad was shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& line : Events("ad")) {
            if (line["call"] == "show")
                shown.push_back(line["format"]);
        }
        return shown;
    }

protected:
    int GoldWritesOf(int value) const {
        int writes = 0;
        // A match adds 1 and anything else adds 0, as the bool converts to int.
        for (const auto& line : Events("store.int"))
            writes += line["key"] == gold && line["value"] == value;
        return writes;
    }
};

TEST_F(AdsInGame, TheWinPanelsVideoPaysTwoHundredOnceOnTheFrameOfItsGrant) {
    PlayUntilTheWinPanel(1);
    // The starting point for the sum below: 100 from the level plus 200 from the video makes 300.
    ASSERT_EQ(Gold(), 100);
    Tap("DoubleGoldButton");
    Frames(1);
    EXPECT_TRUE(IsActive("AdCard"));
    ASSERT_TRUE(UntilTheAdHasGone());
    Seconds(3);
    EXPECT_EQ(Gold(), 300);
    EXPECT_EQ(GoldWritesOf(300), 1);
    auto granted = FrameOf("ad_event", {{"event", "reward"}});
    auto paid = FrameOf("store.int", {{"key", gold}, {"value", 300}});
    // Either frame can be absent when its event never came, so both are checked before they are
    // dereferenced.
    ASSERT_TRUE(granted && paid);
    EXPECT_EQ(*paid, *granted) << "from the controller's Update right after the grant";
    EXPECT_TRUE(IsActive("WinPanel"));
    EXPECT_FALSE(IsActive("AdNotAvailable"));
}

// One way a rewarded video can go and what must be left afterwards. Both functions may be null,
// which means nothing is done at that point. gold is the final total, 300 when the video paid and
// 100 when it did not. notice and shown are separate because a video that ran without a grant, as
// in ClosedEarly, pays nothing yet brings up no notice.
struct VideoCase {
    std::string name;
    std::function<void(AdsInGame&)> setUp;    // before the scene
    std::function<void(AdsInGame&)> whileUp;  // two seconds into the video
    int gold;
    bool notice;
    bool shown;
};

class RewardedGold : public AdsInGame, public testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedGold, PaysOnlyForAVideoWatchedToItsGrant) {
    const VideoCase& c = GetParam();
    // Has to come before the scene starts, since the units are read when the ad manager is made.
    if (c.setUp)
        c.setUp(*this);
    PlayUntilTheWinPanel(1);
    Tap("DoubleGoldButton");
    Seconds(2);
    if (c.whileUp)
        c.whileUp(*this);
    ASSERT_TRUE(UntilTheAdHasGone());
    Seconds(3);
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(IsActive("AdNotAvailable"), c.notice);
    EXPECT_EQ(Shown(), c.shown ? std::vector<std::string>{"rewarded"} : std::vector<std::string>{});
}

// Both units must get the outcome, because one that fills is enough to pay: OnlyTheBackupFills
// still ends with 300 gold.
void BothVideoUnits(AdsInGame& test, LoadOutcome load, bool grants = true) {
    for (const char* id : {"swivel/rewarded-main", "swivel/rewarded-backup"})
        test.SetUnit(id, load, grants);
}

// The last lambda turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores. ClosedEarly closes the ad without a grant two seconds in,
// which leaves the level's 100 gold.
INSTANTIATE_TEST_SUITE_P(
    Videos, RewardedGold,
    testing::Values(
        VideoCase{"Fills", nullptr, nullptr, 300, false, true},
        VideoCase{"OnlyTheBackupFills",
                  [](AdsInGame& t) { t.SetUnit("swivel/rewarded-main", LoadOutcome::NoFill); },
                  nullptr, 300, false, true},
        VideoCase{"NoFill", [](AdsInGame& t) { BothVideoUnits(t, LoadOutcome::NoFill); }, nullptr,
                  100, true, false},
        VideoCase{"NetworkError", [](AdsInGame& t) { BothVideoUnits(t, LoadOutcome::Error); },
                  nullptr, 100, true, false},
        VideoCase{"UnitGrantsNothing",
                  [](AdsInGame& t) { BothVideoUnits(t, LoadOutcome::Fill, false); }, nullptr, 100,
                  false, true},
        VideoCase{"ClosedEarly", nullptr, [](AdsInGame& t) { t.Sdk().CloseFullScreenAd(false); },
                  100, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsInGame, TheLosePanelsSkipAdvancesTheLevelAndRebuildsTheScene) {
    PlayUntilTheLosePanel(2);
    // Kept across the reload: the ref turns false once its object is destroyed. Together with a
    // live Instance at the end it shows that the manager was replaced and not reused.
    engine::Ref<game::GameManager> before = game::GameManager::Instance.get();
    // Counted before the tap, so that scenes + 1 afterwards means exactly one load.
    const size_t scenes = Events("scene").size();
    Tap("SkipLevelButton");
    EXPECT_EQ(world->store().GetInt(level), 2) << "nothing before the video's grant";
    ASSERT_TRUE(UntilTheAdHasGone());
    Frames(2);
    EXPECT_EQ(world->store().GetInt(level), 3);
    EXPECT_EQ(Events("scene").size(), scenes + 1);
    EXPECT_EQ(Events("scene").back()["name"], "MainScene");
    EXPECT_FALSE(before);
    EXPECT_TRUE(game::GameManager::Instance);
}

struct PanelCase {
    std::string name;
    bool win;
    int storedLevel;
    bool interstitial;
};

class EndPanelAds : public AdsInGame, public testing::WithParamInterface<PanelCase> {};

// Levels 3 and 4 sit on either side of the limit, for a win and for a loss alike. The two seconds
// leave the interstitial time to appear and close by itself.
TEST_P(EndPanelAds, CarryAnInterstitialFromLevelFourOn) {
    const PanelCase& c = GetParam();
    PlayUntilTheEndPanel(c.win, c.storedLevel);
    Seconds(2);
    EXPECT_EQ(Shown(), c.interstitial ? std::vector<std::string>{"interstitial"}
                                      : std::vector<std::string>{});
    EXPECT_FALSE(IsActive("AdCard")) << "closed after its second";
}

INSTANTIATE_TEST_SUITE_P(Levels, EndPanelAds,
                         testing::Values(PanelCase{"WinOnThree", true, 3, false},
                                         PanelCase{"WinOnFour", true, 4, true},
                                         PanelCase{"WinOnNine", true, 9, true},
                                         PanelCase{"LoseOnThree", false, 3, false},
                                         PanelCase{"LoseOnFour", false, 4, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AdsInGame, TheCardKeepsTheGameBelowFromHearingTaps) {
    PlayUntilTheWinPanel(1);
    Tap("DoubleGoldButton");
    const size_t scenes = Events("scene").size();
    Tap("MenuButton");  // under the card
    Seconds(1);
    EXPECT_EQ(Events("scene").size(), scenes) << "the menu button did not hear it";
    ASSERT_TRUE(UntilTheAdHasGone());
    // The same tap now has to load a scene. Without this half the test would also pass if the
    // button never worked.
    Tap("MenuButton");
    Frames(2);
    EXPECT_EQ(Events("scene").size(), scenes + 1);
}

// The stored level before the run, the button that asks for the video, and the gold and level that
// must be stored at the end. Winning on level 1 with DoubleGold ends at 300 gold and level 2,
// while skipping level 2 ends at 0 gold and level 3.
struct GoneCase {
    std::string name;
    bool win;
    const char* button;
    int levelBefore;
    int gold;
    int levelAfter;
};

class RequesterGone : public AdsInGame, public testing::WithParamInterface<GoneCase> {};

// The reward still comes after a reload took the screens that asked for it away.
TEST_P(RequesterGone, TheGrantIsStillPaid) {
    const GoneCase& c = GetParam();
    PlayUntilTheEndPanel(c.win, c.levelBefore);
    Tap(c.button);
    Seconds(1);
    // Called directly, because the card over the screen keeps taps from the buttons below it.
    game::UIManager::Instance->Restart();
    Frames(2);
    ASSERT_TRUE(IsActive("AdCard")) << "the ad outlives the scene";
    ASSERT_TRUE(UntilTheAdHasGone());
    Seconds(1);
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(world->store().GetInt(level), c.levelAfter);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RequesterGone,
                         testing::Values(GoneCase{"DoubleGold", true, "DoubleGoldButton", 1, 300,
                                                  2},
                                         GoneCase{"SkipLevel", false, "SkipLevelButton", 2, 0, 3}),
                         [](const auto& info) { return info.param.name; });

// ---- the rewarded interstitial, offered as the test component does ----

class RewardedInterstitialOffer : public AdsInGame {
protected:
    void SetUp() override {
        StartMainScene({{level, 2}});
        Ads()._rewardInter->IsAdAvailable();  // its first load
        // Asks again until the load started above has finished, so each test begins with an ad
        // ready to show.
        ASSERT_TRUE(RunUntil([&] { return Ads()._rewardInter->IsAdAvailable(); }, 5));
    }
    void Offer(bool noThanksAd) {
        Ads().ShowRewardedInterStitialHandler([this] { ++rewards; }, "200 gold", noThanksAd);
    }
    // Read through the panel component and not the screen, so it still works after the panel has
    // closed.
    std::string Line() { return Ads().RewardPanel->msg->text(); }

    int rewards = 0;
};

TEST_F(RewardedInterstitialOffer, CountsDownInRealTimeWhileTheGameIsPausedThenRewards) {
    game::UIManager::Instance->Timezero();
    Offer(true);
    ASSERT_TRUE(IsActive("RewardedInterPanel"));
    EXPECT_EQ(Ads().RewardPanel->RewardMsg->text(), "200 gold");
    std::vector<std::string> lines{Line()};
    // Ends when the panel closes, with 300 frames as the limit if it never does. The check after
    // the loop tells the two apart.
    for (int frame = 0; frame < 300 && IsActive("RewardedInterPanel"); ++frame) {
        Frames(1);
        // The panel may have closed during this frame, so it is checked again before its text is
        // read. Only changes are kept, which leaves one entry for each second counted.
        if (IsActive("RewardedInterPanel") && Line() != lines.back())
            lines.push_back(Line());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Ads Starting in 5 sec", "Ads Starting in 4 sec",
                                               "Ads Starting in 3 sec", "Ads Starting in 2 sec",
                                               "Ads Starting in 1 sec"}));
    EXPECT_FALSE(IsActive("RewardedInterPanel"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"rewarded_interstitial"});
    ASSERT_TRUE(UntilTheAdHasGone());
    Frames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedInterstitialOffer, DecliningAfterTwoSecondsShowsAnInterstitialInstead) {
    Offer(true);
    Seconds(2);
    // Two of the five seconds have gone, so three remain.
    EXPECT_EQ(Line(), "Ads Starting in 3 sec");
    Tap("NoThanksButton");
    EXPECT_FALSE(IsActive("RewardedInterPanel"));
    EXPECT_EQ(Shown(), std::vector<std::string>{"interstitial"});
    // Six seconds is longer than the three that were left, so a count still running would have
    // changed the text or paid the reward.
    Seconds(6);
    EXPECT_EQ(Line(), "Ads Starting in 3 sec") << "the count stopped";
    EXPECT_EQ(rewards, 0);
}

// ---- ads removed ----

TEST_F(AdsInGame, WithAdsRemovedOnlyTheAppOpenAdOnReturnToTheForegroundStillShows) {
    world->store().SetInt(game::keys::RemoveAds, 1);
    // Level 5 lies past the level where interstitials begin, so an empty list here comes from the
    // removal and not from the level.
    PlayUntilTheWinPanel(5);
    EXPECT_TRUE(Sdk().banners().empty());
    EXPECT_TRUE(Shown().empty()) << "no interstitial on the win panel";

    Tap("DoubleGoldButton");
    EXPECT_TRUE(IsActive("AdNotAvailable"));
    Tap("AdNotAvailableClose");
    Ads().ShowInterstitial();
    Ads().ShowAppOpen();
    // No reward may be paid here, so no callback is given.
    Ads().ShowRewardedInterStitialHandler(nullptr, "200 gold", true);
    EXPECT_TRUE(IsActive("NoAdNotice")) << "instead of a countdown that would end in nothing";
    EXPECT_FALSE(IsActive("RewardedInterPanel"));
    // Outlasts the five-second countdown, so an ad at its end would have been seen.
    Seconds(6);
    EXPECT_TRUE(Shown().empty());
    for (const auto& line : Events("ad"))
        EXPECT_NE(line["format"], "banner") << line.dump();

    // Leaving and returning takes another path than the ShowAppOpen call above, which showed
    // nothing.
    world->SetApplicationPaused(true);
    Frames(1);
    world->SetApplicationPaused(false);
    Frames(2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"app_open"});
    EXPECT_TRUE(IsActive("AdCard"));
}

// ---- the banner ----

struct ScreenCase {
    std::string name;
    std::function<void(AdsInGame&)> reach;
};

class BannerClearance : public AdsInGame, public testing::WithParamInterface<ScreenCase> {};

// A control under the banner could not be tapped.
TEST_P(BannerClearance, NoControlOfTheScreenLiesUnderTheBanner) {
    GetParam().reach(*this);
    // The banner may come later than the screen. Its rectangle is dereferenced below, so it has to
    // be up first.
    ASSERT_TRUE(RunUntil([&] { return IsActive("AdBanner"); }, 3));
    const engine::Rect banner = *engine::UI::ScreenRectOf("AdBanner");
    for (auto* control : world->Find("GameCanvas")->GetComponentsInChildren<engine::Selectable>()) {
        const engine::Rect rect = engine::RequireRect(*control).ScreenRect();
        // A control may touch the banner's edge but not cross it: with a banner at y 0 and 100
        // high, a control at y 100 passes and one at 99 fails.
        EXPECT_GE(rect.y, banner.y + banner.height) << control->gameObject().name;
    }
}

// Each screen is reached on level 3, where no interstitial comes up over the end panels.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerClearance,
    testing::Values(ScreenCase{"Menu", [](AdsInGame& t) { t.WaitOnTheMenu(3); }},
                    ScreenCase{"Race", [](AdsInGame& t) { t.PlayUntilReady(3); }},
                    ScreenCase{"Win", [](AdsInGame& t) { t.PlayUntilTheWinPanel(3); }},
                    ScreenCase{"Lose", [](AdsInGame& t) { t.PlayUntilTheLosePanel(3); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
