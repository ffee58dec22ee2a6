/*
 * Presses and drags sliders and scrollbars at known points and checks the value, the notifications
 * and where the fill and handle end up. A slider maps the pointer's place along its track straight
 * to a value, while a scrollbar has to allow for the length of its handle, which leaves only the
 * rest of the track for travel. Both fixtures centre the control at (360, 640), so expected values
 * can be worked out from the track's ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using testing_support::ExpectRectNear;

// A 400 x 40 slider over x 160..560 at y 640, from 0 to 10.
class SliderTest : public testing_support::UiTest {
protected:
    SliderTest() {
        Place(slider, {360, 640}, {400, 40});
        slider.maxValue = 10;
        // Records each notification in order, so tests can tell a silent change from an announced
        // one.
        slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }

    Slider& slider = CreateSlider("Volume", root);
    std::vector<float> heard;
};

struct PressCase {
    TrackDirection direction;
    glm::vec2 size;  // vertical tracks stand up
    glm::vec2 at;
    float value;
};

class SliderPress : public SliderTest, public testing::WithParamInterface<PressCase> {};

TEST_P(SliderPress, SetsTheValueWhereTheTrackIsPressed) {
    const PressCase& c = GetParam();
    slider.direction = c.direction;
    // Placed again because the vertical cases need a 40 x 400 track, over y 440..840, about the
    // same centre.
    Place(slider, {360, 640}, c.size);
    // The press alone sets the value; no release or movement is needed.
    Press(c.at);
    EXPECT_NEAR(slider.value(), c.value, 1e-4f);
}

// At x 260 the pointer is 100 of 400 along, so 0.25 * 10 = 2.5; read from the right the same point
// is 300 along and gives 7.5. The vertical cases do the same with y 540. Only the coordinate along
// the track counts, so y 650 still gives 10.
INSTANTIATE_TEST_SUITE_P(
    Tracks, SliderPress,
    testing::Values(PressCase{TrackDirection::LeftToRight, {400, 40}, {260, 640}, 2.5f},
                    PressCase{TrackDirection::LeftToRight, {400, 40}, {560, 650}, 10},
                    PressCase{TrackDirection::RightToLeft, {400, 40}, {260, 640}, 7.5f},
                    PressCase{TrackDirection::BottomToTop, {40, 400}, {360, 540}, 2.5f},
                    PressCase{TrackDirection::TopToBottom, {40, 400}, {360, 540}, 7.5f}));

TEST_F(SliderTest, DraggingFollowsThePointerAndTheFillAndHandleShowIt) {
    Press({260, 640});
    MoveTo({460, 640});
    MoveTo({900, 640});  // past the end: clamped
    Release({900, 640});
    // The move to 900 is clamped to 10, and the release at the same place changes nothing, so no
    // fourth value is heard.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    slider.SetValue(4);
    RectTransform& fill = *slider.fillRect;
    // The fill shows the value through its anchor: 4 of 10 is 0.4 of the track, or 160 of 400
    // units, and the handle's centre sits at that edge, 160 + 160 = 320.
    EXPECT_EQ(fill.anchorMax, glm::vec2(0.4f, 1.0f));
    ExpectRectNear(fill.ScreenRect(), {160, 620, 160, 40});
    EXPECT_NEAR(slider.handleRect->ScreenRect().center().x, 320, 1e-3f);
}

TEST_F(SliderTest, ValuesFromCodeAreClampedAndNotifyOnlyOnChange) {
    slider.SetValue(12);
    slider.SetValue(10);
    slider.SetValue(-3);
    slider.SetValueWithoutNotify(5);
    // 12 is clamped to 10 and heard; the second 10 is no change; -3 is clamped to 0 and heard; 5
    // is set quietly.
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
}

TEST_F(SliderTest, ANonInteractableSliderStaysPut) {
    slider.interactable = false;
    Drag({200, 640}, {500, 640}, 3);
    EXPECT_EQ(slider.value(), 0.0f);
}

// A 20 x 400 bar over y 440..840 reading from the top, its handle a quarter of it.
class ScrollbarTest : public testing_support::UiTest {
protected:
    ScrollbarTest() {
        Place(bar, {360, 640}, {20, 400});
        // The handle is 0.25 * 400 = 100 long, which leaves 300 of travel between value 0 at the
        // top and 1 at the bottom.
        bar.SetSize(0.25f);
    }

    Scrollbar& bar = CreateScrollbar("Bar", root, TrackDirection::TopToBottom);
};

TEST_F(ScrollbarTest, TheHandleCoversItsShareOfTheTrack) {
    ExpectRectNear(bar.handleRect->ScreenRect(), {350, 740, 20, 100});
    bar.SetValue(1);
    ExpectRectNear(bar.handleRect->ScreenRect(), {350, 440, 20, 100});
}

TEST_F(ScrollbarTest, DraggingTheHandleKeepsTheGrip) {
    Drag({360, 830}, {360, 680}, 3);  // grabbed 10 below the top edge, moved down 150 of 300
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
}

TEST_F(ScrollbarTest, PressingTheTrackBringsTheHandleCentreToThePointer) {
    Press({360, 540});  // 300 from the top: the centre goes there, the top to 250 of 300
    EXPECT_NEAR(bar.value(), 250.0f / 300.0f, 1e-4f);
}

TEST_F(ScrollbarTest, AHandleFillingTheTrackCannotMove) {
    // A handle of size 1 leaves 400 - 400 = 0 of travel, so a pointer position cannot be divided
    // by it to get a value; the value has to stay where it was.
    bar.SetSize(1);
    Drag({360, 830}, {360, 500}, 3);
    EXPECT_EQ(bar.value(), 0.0f);
}

}  // namespace
