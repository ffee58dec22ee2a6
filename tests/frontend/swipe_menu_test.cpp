/*
 * Checks how the swipe menu snaps its scrollbar to the nearest item and scales the items. Build
 * lays out a real scroll view and attaches the menu to its content; the tests then set the bar and
 * the menu's own scroll position and step frames. With three items the rest positions are 0, 0.5
 * and 1, so the borders between them lie at 0.25 and 0.75.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/frontend_fixture.h"
#include "frontend/swipe_menu.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace {
using namespace engine;

// A horizontal scroll view of items wider than the view, the menu on its content; the pointer
// stays up.
class SwipeMenuTest : public testing_support::FrontendTest {
protected:
    void Build(int items) {
        ScrollRect& view = CreateScrollView("Menu", root, ScrollAxis::Horizontal);
        Place(view, {360, 640}, {600, 300});
        for (int i = 0; i < items; ++i) {
            Button& item = CreateButton("Item" + std::to_string(i), *view.content, "Item");
            RequireRect(item).sizeDelta = {700, 0};
            item.onClick.AddListener([this, i] { tapped = i; });
        }
        bar = view.horizontalScrollbar.Get();
        Frames(1);  // laid out, so the bar can move the content
        menu = &view.content->gameObject().AddComponent<game::SwipeMenu>();
        // Set before the next frame runs, so the menu has its bar from its first update.
        menu->scrollbar = bar->gameObject();
    }
    float Scale(int item, int axis = 0) {
        return menu->transform().GetChild(item)->localScale()[axis];
    }

    Scrollbar* bar = nullptr;
    game::SwipeMenu* menu = nullptr;
    int tapped = -1;
};

// From 0.4 the nearest item is at 0.5: half of the 0.1 gap gives 0.45, and half of the remaining
// 0.05 gives 0.475. The chosen item settles at scale 1.1 and the others at 0.8, while depth goes
// to 0.
TEST_F(SwipeMenuTest, AfterReleaseTheBarClosesHalfItsDistanceToTheNearestItemEachFrame) {
    Build(3);
    menu->scroll_pos = 0.4f;
    bar->SetValue(0.4f);
    Frames(1);
    EXPECT_NEAR(bar->value(), 0.45f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(bar->value(), 0.475f, 1e-5f);
    EXPECT_EQ(menu->pos, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    Frames(30);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(Scale(1), 1.1f, 1e-4f);
    EXPECT_NEAR(Scale(1, 1), 1.1f, 1e-4f);
    EXPECT_NEAR(Scale(0), 0.8f, 1e-4f);
    EXPECT_NEAR(Scale(2), 0.8f, 1e-4f);
    EXPECT_EQ(Scale(1, 2), 0.0f);
}

TEST_F(SwipeMenuTest, WhileThePointerIsHeldTheBarIsOnlyRead) {
    Build(3);
    bar->SetValue(0.3f);
    pointer.Press({10, 10});  // away from the menu
    Frames(1);
    EXPECT_NEAR(menu->scroll_pos, 0.3f, 1e-6f);
    EXPECT_NEAR(bar->value(), 0.3f, 1e-6f);
    pointer.Release({10, 10});
    Frames(1);
    EXPECT_NEAR(bar->value(), 0.4f, 1e-5f) << "half way to the middle item once let go";
}

// 0.25 is equally far from 0 and 0.5 and belongs to neither item, so no scale is written.
TEST_F(SwipeMenuTest, ReleasedExactlyOnTheBorderNothingMovesOrScales) {
    Build(3);
    menu->scroll_pos = 0.25f;
    bar->SetValue(0.25f);
    Frames(10);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Scale(i), 1.0f);
}

// A single item has no neighbour to measure a spacing from, so its position must still come out
// finite.
TEST_F(SwipeMenuTest, OneItemNeitherSnapsNorScalesNorBreaks) {
    Build(1);
    bar->SetValue(0.3f);
    Frames(10);
    ASSERT_EQ(menu->pos.size(), 1u);
    EXPECT_TRUE(std::isfinite(menu->pos[0]));
    EXPECT_FLOAT_EQ(bar->value(), 0.3f);
    EXPECT_EQ(Scale(0), 1.0f);
}

TEST_F(SwipeMenuTest, ItemsFlattenedInDepthStillTakeTaps) {
    Build(3);
    Frames(5);
    ASSERT_EQ(Scale(0, 2), 0.0f);
    Tap(CentreOf("Item0"));
    EXPECT_EQ(tapped, 0);
}

}  // namespace
