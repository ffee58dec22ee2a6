/*
 * Runs the main scene in a GameHarness and checks the UI from outside: which named objects are
 * active, what the labels say and what reaches the store and the trace. StartMainScene's argument
 * seeds the store before the scene loads, and the tests then step frames or seconds to let the
 * scene react. The managers belong to the running scene, so a reload or a skipped level replaces
 * them and they must be fetched again through Instance.
 */
#include <gtest/gtest.h>

#include "ads/ads_handler.h"
#include "ads/ads_manager_wrapper.h"
#include "core/main_menu.h"
#include "core/ui_manager.h"
#include "game_base/level_host.h"
#include "game_base/store_keys.h"
#include "platform/ui/input_field.h"
#include "support/game_harness.h"

namespace {
using namespace engine;
using testing_support::GameHarness;

// Reads Instance afresh on each call, so after a scene load it yields the new scene's manager. It
// needs a running main scene, because the pointer is dereferenced as it is.
game::UIManager& Ui() {
    return *game::UIManager::Instance.get();
}

TEST_F(GameHarness, AFreshInstallShowsLevelOneAndThePlayButtonAtOnce) {
    StartMainScene();
    Frames(1);
    EXPECT_EQ(world->Find("LevelLabel")->GetComponent<Text>()->text(), "Level 1");
    EXPECT_TRUE(IsActive("TapToPlayButton"));
    EXPECT_FALSE(Ui().winUI->GetComponent<game::Ads_Handler>()->enabled());
    EXPECT_FALSE(Ui().loseUI->GetComponent<game::Ads_Handler>()->enabled());
}

TEST_F(GameHarness, ALaterLevelHidesThePlayButtonUntilTheBotsAreIn) {
    StartMainScene({{game::keys::level, 4}});
    Frames(1);
    EXPECT_FALSE(IsActive("TapToPlayButton"));
    EXPECT_EQ(world->Find("LevelLabel")->GetComponent<Text>()->text(), "Level 4");
}

TEST_F(GameHarness, TheShopsLevelHostIsTheUiManagerOfTheSceneRunningNow) {
    StartMainScene();
    Frames(1);
    // Held as a Ref because it turns false once its object is destroyed. That is how the check
    // after the reload knows the old manager is gone.
    Ref<game::UIManager> first = game::UIManager::Instance.get();
    EXPECT_EQ(game::LevelHost::Current(), first.Get());
    world->LoadScene("MainScene");
    Frames(1);
    ASSERT_FALSE(first);
    ASSERT_TRUE(game::UIManager::Instance);
    EXPECT_EQ(game::LevelHost::Current(), &Ui()) << "not the manager of the scene before";
}

TEST_F(GameHarness, ShowSwitchesToOnePanelAndRerunsItsActivation) {
    StartMainScene({{game::keys::level, 2}});
    Frames(1);
    Ui().Show(Ui().gameUI);
    EXPECT_FALSE(IsActive("MenuPanel"));
    EXPECT_TRUE(IsActive("GamePanel"));
    Ui().Show(Ui().gamePlayCounter);
    // The store changes between two Show calls for the same panel. The label can only reach "Level
    // 6" if the second call reads the level again instead of returning early.
    world->store().SetInt(game::keys::level, 6);
    Ui().Show(Ui().gamePlayCounter);  // the same panel again: its activation runs again
    Frames(1);
    EXPECT_EQ(world->Find("LevelLabel")->GetComponent<Text>()->text(), "Level 6");
}

TEST_F(GameHarness, EmojiLiveOneAndAHalfSecondsAndWaitWhileTimeStands) {
    StartMainScene({{game::keys::level, 2}});
    Frames(1);
    Ui().ShowEmoji(game::EmojiType::Love);
    Ui().ShowEmoji(game::EmojiType::Love);
    Transform& anchor = Racer().emojiParentObj->transform();
    EXPECT_EQ(anchor.childCount(), 2);
    // Stopped time must not age the emoji: 3 s is twice their lifetime, yet both stay under the
    // anchor.
    Ui().Timezero();
    Seconds(3);
    EXPECT_EQ(anchor.childCount(), 2);
    Ui().Timeone();
    // 1.45 s is just short of the lifetime and 0.1 s more makes 1.55 s, so the two checks bracket
    // 1.5 s.
    Seconds(1.45);
    EXPECT_EQ(anchor.childCount(), 2);
    Seconds(0.1);
    EXPECT_EQ(anchor.childCount(), 0);
    // The log holds other lines too, so only this text is counted: one line for each of the two
    // emoji.
    size_t lines = 0;
    for (auto& e : Events("log"))
        lines += e["text"] == "DestroyImage";
    EXPECT_EQ(lines, 2u);
}

TEST_F(GameHarness, TheNameIsStoredTrimmedAndABlankOneIsRefused) {
    StartMainScene();
    Frames(1);
    auto& field = *world->Find("NameField")->GetComponent<InputField>();
    auto& menu = *game::MainMenu::Instance.get();
    field.SetText("  Ana Lu ");
    menu.OnChangeName(field);
    EXPECT_EQ(world->store().GetString(game::keys::playerName), "Ana Lu");
    field.SetText("   ");
    menu.OnChangeName(field);
    // A refused name resets the field alone. The store and menu.playerName keep the last accepted
    // name.
    EXPECT_EQ(field.text(), "Player1");
    EXPECT_EQ(world->store().GetString(game::keys::playerName), "Ana Lu");
    EXPECT_EQ(menu.playerName, "Ana Lu");
}

TEST_F(GameHarness, RewardedButtonsDoNothingWithoutAnAdManager) {
    StartMainScene({{game::keys::level, 2}});
    Destroy(game::AdsManagerWrapper::Instance->gameObject());
    // This frame lets the destruction complete before the buttons are called.
    Frames(1);
    Ui().LvlSkip_by_AD();
    Ui().Double_Gold_by_AD();
    Frames(2);
    EXPECT_FALSE(IsActive("AdNotAvailable"));
    EXPECT_EQ(world->store().GetInt(game::keys::level), 2);
    EXPECT_EQ(world->store().GetInt(game::keys::gold), 0);
}

TEST_F(GameHarness, SkippingALevelAdvancesTheStoreAndRebuildsTheScene) {
    StartMainScene({{game::keys::level, 2}});
    Frames(1);
    // The level number alone would not prove a rebuild. This Ref going false shows that the old
    // GameManager went with its scene.
    Ref<game::GameManager> before = game::GameManager::Instance.get();
    Ui().Skip_Level();
    Frames(2);
    EXPECT_EQ(world->store().GetInt(game::keys::level), 3);
    EXPECT_FALSE(before);
    EXPECT_TRUE(game::GameManager::Instance);
}

}  // namespace

namespace {

TEST_F(GameHarness, TheNamedScreensAndLabelsReportToTheTrace) {
    StartMainScene();
    Tap("PlayButton");
    // Flattened to name and state pairs so that std::find can look for one switch. Only its
    // presence is checked, not its place, since other objects switch as well.
    std::vector<std::pair<std::string, bool>> switches;
    for (auto& e : Events("active"))
        switches.emplace_back(e["name"], e["on"]);
    EXPECT_NE(std::find(switches.begin(), switches.end(),
                        std::pair<std::string, bool>{"MenuPanel", false}),
              switches.end());
    EXPECT_NE(std::find(switches.begin(), switches.end(),
                        std::pair<std::string, bool>{"GamePanel", true}),
              switches.end());
    bool levelText = false;
    for (auto& e : Events("text"))
        levelText |= e["name"] == "LevelLabel" && e["text"] == "Level 1";
    EXPECT_TRUE(levelText);
}

}  // namespace
