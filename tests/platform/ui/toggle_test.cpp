/*
 * Checks that a toggle's state, its mark and its notifications stay in step, whether the change
 * comes from a tap or from code. The mark is shown by enabling the toggle's graphic, so each test
 * compares that flag with isOn. The fixture's listener records what is announced, which separates
 * the quiet setter from the notifying one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/toggle.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;

class Settings : public Component {
public:
    int changes = 0;
    // Takes no argument although the toggle's event carries a bool, which is the mismatch the
    // binding test is about.
    void OnChangeVolume() { ++changes; }
};

class ToggleTest : public testing_support::UiTest {
protected:
    ToggleTest() {
        Place(toggle, {360, 640}, {320, 60});
        toggle.onValueChanged.AddListener([this](bool on) { heard.push_back(on); });
    }

    Toggle& toggle = CreateToggle("Sound", root, "Sound");
    std::vector<bool> heard;
};

TEST_F(ToggleTest, EachClickFlipsItAndShowsTheMark) {
    EXPECT_FALSE(toggle.isOn());
    // The mark starts disabled to match the off state, with no tap or frame needed first.
    EXPECT_FALSE(toggle.graphic->enabled());
    Tap({360, 640});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled());
    Tap({360, 640});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle.graphic->enabled());
}

struct SetCase {
    const char* name;
    bool initially;
    bool notify;  // SetIsOn rather than SetIsOnWithoutNotify
    bool value;
    // The notifications expected from the second call, in order; empty means silence.
    std::vector<bool> heard;
};

class SettingFromCode : public ToggleTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SettingFromCode, NotifiesLikeAClickOnlyOnAChange) {
    const SetCase& c = GetParam();
    // Set quietly so that reaching the starting state leaves nothing in the record.
    toggle.SetIsOnWithoutNotify(c.initially);
    if (c.notify) {
        toggle.SetIsOn(c.value);
    } else {
        toggle.SetIsOnWithoutNotify(c.value);
    }
    EXPECT_EQ(toggle.isOn(), c.value);
    EXPECT_EQ(toggle.graphic->enabled(), c.value);
    EXPECT_EQ(heard, c.heard);
}

// Change is the one case that notifies. Same uses the notifying setter but goes from true to true,
// and the two quiet cases change the state and the mark unheard.
INSTANTIATE_TEST_SUITE_P(Calls, SettingFromCode,
                         testing::Values(SetCase{"Change", false, true, true, {true}},
                                         SetCase{"Same", true, true, true, {}},
                                         SetCase{"Quiet", false, false, true, {}},
                                         SetCase{"QuietOff", true, false, false, {}}),
                         [](const testing::TestParamInfo<SetCase>& info) {
                             return info.param.name;
                         });

TEST_F(ToggleTest, BindsAMethodThatTakesNoValue) {
    Settings& settings = CreateGameObject("Setting").AddComponent<Settings>();
    // The listener is bound beside the fixture's own, and the event drops its value when calling
    // it.
    toggle.onValueChanged.AddListener(settings, &Settings::OnChangeVolume);
    Tap({360, 640});
    EXPECT_EQ(settings.changes, 1);
}

}  // namespace
