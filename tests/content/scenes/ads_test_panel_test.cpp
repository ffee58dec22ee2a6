/*
 * Builds an ad manager in a world of its own and taps its test buttons to see which calls they
 * make. Each test calls Start first, then Tap sends a press and release through the pointer
 * subsystem, and the calls made are read back through CallsNamed.
 */
#include "content/scenes/ads_test_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "ads/ads_fixture.h"
#include "content/formats/ads_file.h"
#include "content/scenes/ads_object.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/ui_system.h"

namespace {

class AdsTestPanelTest : public testing_support::AdsGameTest {
protected:
    // A fresh world, as a development run or not, with the game's ad manager in it.
    void Start(bool developmentRun) {
        // The old world goes before the new one is made, so the two never exist at once and a test
        // can call Start twice.
        world.reset();
        engine::WorldConfig config;
        config.traceInMemory = true;
        config.developmentRun = developmentRun;
        world = std::make_unique<engine::World>(config);
        content::BuildAdsObject(content::AdsFile::Load(content::DefaultAdsFile()));
        Frames(1);
    }
    bool Shown(const std::string& name) const { return engine::UI::FindElement(name); }
    void Tap(const std::string& name) {
        // A failed ASSERT leaves only Tap, so the test goes on after a missing element; without it
        // the empty rect would be read below.
        std::optional<engine::Rect> rect = engine::UI::ScreenRectOf(name);
        ASSERT_TRUE(rect) << "no active " << name;
        auto& pointer = world->GetSubsystem<engine::PointerInput>();
        pointer.Press(rect->center());
        pointer.Release(rect->center());
        Frames(1);
    }
};

TEST_F(AdsTestPanelTest, OnlyADevelopmentRunHasTheTestButtons) {
    Start(false);
    EXPECT_FALSE(Shown("AdsTestButton"));
    Start(true);
    EXPECT_TRUE(Shown("AdsTestButton"));
    EXPECT_FALSE(Shown("AdsTestPanel"));
}

TEST_F(AdsTestPanelTest, AButtonMakesItsCallAndClosesTheList) {
    Start(true);
    Tap("AdsTestButton");
    ASSERT_TRUE(Shown("AdsTestPanel"));
    Tap("AdsTestInitialize");
    EXPECT_FALSE(Shown("AdsTestPanel"));
    EXPECT_EQ(CallsNamed("initialize").size(), 1u);
    // The first button closed the list, so it has to be opened again for the next one.
    Tap("AdsTestButton");
    Tap("AdsTestSmartBanner");
    const testing_support::Strings loads = CallsNamed("load");
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "banner swivel/banner-main"), 1);
}

}  // namespace
