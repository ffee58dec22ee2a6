/*
 * Drives scroll views with simulated pointer frames and direct calls to their scrollbars, then
 * checks that the content's offset, the normalized position and the bar's value tell the same
 * story. Each fixture fills a list or strip with inertia off and runs one frame, because positions
 * are meaningful only once the layout has run. The expected numbers come from the hidden length:
 * pointer travel divided by it gives the normalized position, held within 0..1. Further tests
 * cover clicks against drags, clipping, coasting and screen scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using testing_support::ExpectRectNear;

// A 500 x 600 list over x 110..610, y 340..940 (its viewport 480 wide), with twelve rows of 80:
// the content is 8 + 12 * 80 + 11 * 8 + 8 = 1064 tall, so 464 of it is hidden.
class ScrollRectTest : public testing_support::UiTest {
protected:
    static constexpr float kHidden = 464.0f;

    ScrollRectTest() {
        Place(list, {360, 640}, {500, 600});
        // Without inertia the content rests exactly where the pointer left it, so expected shifts
        // follow from travel alone; the flick test turns it back on.
        list.inertia = false;
        for (int i = 1; i <= 12; ++i) {
            Button& row = CreateButton("Row" + std::to_string(i), *list.content, "");
            // Only the height matters here: the list sets the width, 480 less 8 of padding on both
            // sides = 464.
            RequireRect(row).sizeDelta = {0, 80};
            row.onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        Frames(1);  // the list lays its rows out
    }

    // Zero shows the first row at the top; a positive shift has moved the content up to reveal
    // later rows, as far as kHidden.
    float ContentShift() { return list.content->anchoredPosition().y; }

    // Built after the base fixture has made the root and before the constructor body runs, so the
    // body can already fill it.
    ScrollRect& list = CreateScrollView("List", root);
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, TheContentHoldsItsRowsFromTheTop) {
    EXPECT_FLOAT_EQ(list.content->size().y, 1064.0f);
    // The list's top is 940, less 8 of padding gives 932, so an 80-tall row has its lower edge at
    // 852. Row 2 sits 80 + 8 lower.
    ExpectRectNear(UI::ScreenRectOf("Row1").value(), {118, 852, 464, 80});
    ExpectRectNear(UI::ScreenRectOf("Row2").value(), {118, 764, 464, 80});
    EXPECT_EQ(list.normalizedPosition(), glm::vec2(0.0f));
    EXPECT_NEAR(list.verticalScrollbar->size(), 600.0f / 1064.0f, 1e-5f);
}

struct DragCase {
    const char* name;
    float up;  // pointer travel in pixels, upwards
    float position;
};

class ScrollDrag : public ScrollRectTest, public testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrag, TheContentFollowsThePointerWithinItsEdges) {
    // Travel of 116 out of 464 hidden gives 0.25, so the distance spent on passing the drag
    // threshold still counts. Travel of 900 stops at 1 and -200 at 0.
    Drag({300, 500}, {300, 500 + GetParam().up}, 4);
    EXPECT_NEAR(list.normalizedPosition().y, GetParam().position, 1e-4f);
    EXPECT_NEAR(list.verticalScrollbar->value(), GetParam().position, 1e-4f);
    EXPECT_NEAR(ContentShift(), GetParam().position * kHidden, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollDrag,
                         testing::Values(DragCase{"Partway", 116, 0.25f},
                                         DragCase{"PastTheEnd", 900, 1.0f},
                                         DragCase{"PastTheStart", -200, 0.0f}),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores, and must be unique in the suite.
                             return info.param.name;
                         });

TEST_F(ScrollRectTest, DraggingOnARowScrollsInsteadOfClicking) {
    // Row 1 spans y 852..932 and moves up with the pointer, so the release is still within its
    // rect (968..1048). The click has to be dropped because a drag began, not because the pointer
    // left the row.
    Drag({300, 890}, {300, 1006}, 4);  // starts on row 1
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(ContentShift(), 116, 1e-3f);
    // CentreOf looks the row up where it is now, after the scroll, so the tap also shows that rows
    // take clicks again once the drag is over.
    Tap(CentreOf("Row3"));
    EXPECT_EQ(clicked, std::vector<int>{3});
}

TEST_F(ScrollRectTest, AShortWobbleStillClicks) {
    Drag({300, 890}, {305, 894}, 2);  // under the drag threshold
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(ContentShift(), 0.0f);
}

TEST_F(ScrollRectTest, TheScrollBarMovesTheContent) {
    // No frame runs between setting and checking: bar and content update each other within the
    // call, in both directions. Half of 464 is a shift of 232.
    list.verticalScrollbar->SetValue(0.5f);
    EXPECT_NEAR(ContentShift(), kHidden / 2, 1e-3f);
    list.SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(list.verticalScrollbar->value(), 1.0f);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportNeitherShowNorTakeTaps) {
    // Row 8 lies below the viewport, at y 236..316 where the list ends at 340.
    ExpectRectNear(UI::ScreenRectOf("Row8").value(), {118, 236, 464, 80});
    // Sibling index 0 puts this panel beneath the list, and its centre lies inside row 8's rect,
    // so the tap has something other than the clipped row to land on. Being 20 tall, it also stays
    // out of the count of 80-tall quads below.
    Place(CreatePanel("Behind", root), {300, 276}, {20, 20}).transform().SetSiblingIndex(0);
    Tap({300, 276});
    EXPECT_TRUE(clicked.empty());

    UiDrawList drawn;
    UiSystem::Current().Collect(drawn);
    int rowQuads = 0;
    for (const UiDrawItem& item : drawn.canvases[0].items) {
        // Rows are recognised by their height of 80; text and quads of other heights are passed
        // over.
        if (item.kind != UiDrawItem::Kind::Quad || item.rect.height != 80)
            continue;
        ++rowQuads;
        EXPECT_TRUE(item.clipped);
        ExpectRectNear(item.clip, {110, 340, 480, 600});
    }
    // Row 7 spans y 324..404 and the view starts at 340, so its lowest 16 are cut off. Row 8 ends
    // at 316 and yields no quad.
    EXPECT_EQ(rowQuads, 7);  // rows 1..7 reach into the view, row 7 only partly
}

TEST_F(ScrollRectTest, AFlickCoastsAndSlowsToAStop) {
    list.inertia = true;
    // The release repeats the last position, so the coasting speed must come from the moves before
    // it.
    Drag({300, 500}, {300, 560}, 3);  // 20 px a frame, 1200 px/s
    float released = ContentShift();
    Frames(30);
    float coasted = ContentShift();
    EXPECT_GT(coasted, released + 100);
    // Staying short of the end shows that the content is slowed by its own decay and not stopped
    // by the edge.
    EXPECT_LT(coasted, kHidden);
    Seconds(5);
    // The velocity must reach exactly zero, not just become small, or the content would creep on
    // and the exact comparison below would fail.
    EXPECT_EQ(list.velocity(), glm::vec2(0.0f));
    float rested = ContentShift();
    Frames(10);
    EXPECT_EQ(ContentShift(), rested);
}

TEST_F(ScrollRectTest, ContentThatFitsStaysAtTheStart) {
    // Three rows remain: 8 + 3 * 80 + 2 * 8 + 8 = 272, less than the 600 of the viewport, so
    // nothing is hidden and the handle fills its track.
    for (int i = 4; i <= 12; ++i)
        world->Find("Row" + std::to_string(i))->SetActive(false);
    Frames(1);
    Drag({300, 800}, {300, 900}, 3);
    EXPECT_EQ(ContentShift(), 0.0f);
    EXPECT_EQ(list.verticalScrollbar->size(), 1.0f);
}

TEST_F(ScrollRectTest, OnALargerScreenPixelsMapToReferenceUnits) {
    Screen::SetSize(1440, 2560);
    Frames(1);
    // The screen is twice the reference size in both directions, so 232 pixels of travel are 116
    // units of content.
    Drag({600, 1000}, {600, 1232}, 4);
    EXPECT_NEAR(ContentShift(), 116, 1e-3f);
}

// A 600 x 300 strip of ten 100-wide tiles, as a swipe menu uses: 8 + 10 * 100 + 9 * 8 + 8 = 1088
// wide in a 600 viewport, so 488 of it is hidden.
class HorizontalScrollTest : public testing_support::UiTest {
protected:
    HorizontalScrollTest() {
        Place(strip, {360, 640}, {600, 300});
        strip.inertia = false;
        for (int i = 0; i < 10; ++i)
            RequireRect(CreatePanel("Tile", *strip.content)).sizeDelta = {100, 0};
        Frames(1);
    }

    ScrollRect& strip = CreateScrollView("Strip", root, ScrollAxis::Horizontal);
};

TEST_F(HorizontalScrollTest, SwipingLeftMovesTowardsTheEndAndTheBarFollows) {
    EXPECT_FLOAT_EQ(strip.content->size().x, 1088.0f);
    Drag({500, 700}, {378, 720}, 4);  // 122 to the left; the upward part is ignored
    // 122 of the 488 hidden is 0.25. Travel to the left raises the position, while the content's
    // own x goes negative.
    EXPECT_NEAR(strip.normalizedPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(strip.horizontalScrollbar->value(), 0.25f, 1e-4f);
    EXPECT_EQ(strip.content->anchoredPosition().y, 0.0f);
    strip.horizontalScrollbar->SetValue(1);  // a snapping menu sets the bar; the content follows
    EXPECT_NEAR(strip.content->anchoredPosition().x, -488.0f, 1e-3f);
}

}  // namespace
