/*
 * Opens the settings pop-up in the running main scene and taps its switches as a player would.
 * Each test seeds the store through Open, which starts the scene, lets one frame pass and waits
 * for the pop-up to finish growing. The tests then compare three views of the same setting: the
 * toggle, the live manager and the stored integer. The event trace supplies the order and the
 * frame of each write.
 */
#include <gtest/gtest.h>

#include "frontend/setting.h"
#include "frontend/sound_mn.h"
#include "frontend/vibrate_mn.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using namespace engine;

class SettingTest : public testing_support::GameHarness {
protected:
    void Open(const std::map<std::string, int>& stored) {
        StartMainScene(stored);
        Frames(1);
        Tap("SettingsButton");
        Seconds(0.5);  // it grows in before it takes taps where it ends up
    }
    Toggle& Switch(const char* name) { return *world->Find(name)->GetComponent<Toggle>(); }
};

struct OpenCase {
    std::map<std::string, int> stored;
    bool soundOn;
    bool vibrationOn;
};

class SettingOpens : public SettingTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SettingOpens, TheTogglesShowTheLiveStateAndNothingIsStored) {
    Open(GetParam().stored);
    ASSERT_TRUE(IsActive("SettingsPopup"));
    EXPECT_EQ(Switch("SoundToggle").isOn(), GetParam().soundOn);
    EXPECT_EQ(Switch("VibrateToggle").isOn(), GetParam().vibrationOn);
    // The store holds only what the test put there: opening wrote nothing.
    for (auto& e : Events("store.int"))
        EXPECT_EQ(e["f"].get<int>(), 0) << e.dump();
}

// The stored mute value is inverted: 0 means silent, while 5 still counts as sound on, just like
// an absent key. Vibration differs, since a stored 2 leaves its switch off.
INSTANTIATE_TEST_SUITE_P(Stores, SettingOpens,
                         ::testing::Values(OpenCase{{}, true, true},
                                           OpenCase{{{"mute", 0}}, false, true},
                                           OpenCase{{{"mute", 5}, {"vibrate", 2}}, true, false}));

TEST_F(SettingTest, SwitchingSoundOffClicksFirstThenMutesAndStores) {
    Open({});
    Tap("SoundToggle");
    EXPECT_TRUE(game::SoundMN::Instance->Mute());
    EXPECT_EQ(world->store().GetInt(game::keys::mute, -1), 0);
    const auto& events = world->trace().events();
    // These are positions in the trace rather than frame numbers, so they order two events even
    // within one frame. The click has to come before the mute, or it would be silenced itself.
    size_t click = 0, store = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i]["ev"] == "sound" && events[i]["clip"] == "click")
            click = i;
        if (events[i]["ev"] == "store.int" && events[i]["key"] == "mute")
            store = i;
    }
    EXPECT_LT(click, store);
    Tap("VibrateToggle");
    EXPECT_EQ(game::VibrateMN::Instance->Virate, 0);
    EXPECT_EQ(world->store().GetInt(game::keys::vibrate, -1), 0);
}

TEST_F(SettingTest, ClosingShrinksThePopUpAwayAndOpeningShowsItWhole) {
    Open({});
    Ref<GameObject> popup(world->Find("SettingsPopup"));
    Tap("CloseButton");
    // The pop-up is deactivated at a fifth of its size, so reopening has to bring the scale back
    // to 1.
    Seconds(0.3);
    EXPECT_FALSE(IsActive("SettingsPopup"));
    EXPECT_NEAR(popup->transform().localScale().x, 0.2f, 1e-6f);
    Tap("SettingsButton");
    EXPECT_TRUE(IsActive("SettingsPopup"));
    EXPECT_EQ(world->Find("SettingsPopup"), popup.Get()) << "the same pop-up, shown again";
    Seconds(0.5);
    EXPECT_EQ(popup->transform().localScale(), vec3(1));
}

}  // namespace
