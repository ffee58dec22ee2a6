#include <gtest/gtest.h>

#include <string>

#include "game_base/store_keys.h"
#include "support/game_harness.h"

// The menu's buttons act one at a time: a tap on another while one's press still plays is not
// taken, so a race never starts under the shop nor the shop over a race.

namespace {

class MenuPresses : public testing_support::GameHarness {
protected:
    // A press and a release, without waiting for the button's own press to end.
    void Click(const std::string& name) {
        auto rect = engine::UI::ScreenRectOf(name);
        ASSERT_TRUE(rect) << "no active element " << name;
        Pointer().Press(rect->center());
        Frames(1);
        Pointer().Release(rect->center());
        Frames(1);
    }
    int StartEvents() const {
        int started = 0;
        for (const auto& e : Events("analytics"))
            started += e["name"] == "Level_1_Started";
        return started;
    }
};

struct PressPair {
    const char* name;
    const char* first;
    const char* second;
    bool raceStarts;
    const char* opened;  // the screen the first button opens, if any
    const char* notOpened;
};

void PrintTo(const PressPair& c, std::ostream* out) {
    *out << c.name;
}

class PressPairs : public MenuPresses, public testing::WithParamInterface<PressPair> {};

TEST_P(PressPairs, OnlyTheFirstButtonPressedActs) {
    const PressPair& c = GetParam();
    StartMainScene();
    Seconds(0.5);
    Click(c.first);
    Frames(4);  // within the first one's 0.2 s press
    Click(c.second);
    Seconds(1);
    EXPECT_EQ(Manager().state == game::GameState::PLAYING, c.raceStarts);
    EXPECT_EQ(StartEvents(), c.raceStarts ? 1 : 0);
    EXPECT_EQ(IsActive("GamePanel"), c.raceStarts);
    if (c.opened) {
        EXPECT_TRUE(IsActive(c.opened));
    }
    EXPECT_FALSE(IsActive(c.notOpened));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, PressPairs,
    testing::Values(
        PressPair{"PlayThenShop", "PlayButton", "ShopButton", true, nullptr, "ShopPanel"},
        PressPair{"ShopThenPlay", "ShopButton", "PlayButton", false, "ShopPanel", "GamePanel"},
        PressPair{"PlayThenSettings", "PlayButton", "SettingsButton", true, nullptr,
                  "SettingsPopup"},
        PressPair{"SettingsThenShop", "SettingsButton", "ShopButton", false, "SettingsPopup",
                  "ShopPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the first press has ended the others take taps again.
TEST_F(MenuPresses, TheOtherButtonsWorkAgainOnceThePressHasEnded) {
    StartMainScene();
    Seconds(0.5);
    Tap("SettingsButton");
    ASSERT_TRUE(IsActive("SettingsPopup"));
    Seconds(0.8);  // grown in
    Tap("CloseButton");
    Seconds(1);
    ASSERT_FALSE(IsActive("SettingsPopup"));
    Tap("PlayButton");
    EXPECT_EQ(Manager().state, game::GameState::PLAYING);
    EXPECT_EQ(StartEvents(), 1);
}

}  // namespace
