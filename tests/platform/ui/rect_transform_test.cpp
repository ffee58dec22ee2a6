/*
 * Checks how anchored rectangles turn into screen pixels, from the canvas scale up to nested,
 * scaled, rotated and world-space elements. Layout values are in reference pixels of a 720 x 1280
 * screen, y points up, and a rectangle is written as lower left corner, width and height. Except
 * in the tween test no frame runs between a change and the reading, so results must be up to date
 * at once. Changes of screen size, pivot, anchors or parent are expected to keep the anchored
 * position.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using testing_support::ExpectRectNear;

struct ScaleCase {
    int width, height;
    float scale;
};

class CanvasScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, UsesTheSmallerOfTheTwoRatios) {
    auto [width, height, scale] = GetParam();
    EXPECT_FLOAT_EQ(Canvas::ScaleFor(width, height), scale);
}

// The scale is min(width / 720, height / 1280). For 1080 x 2400 that is min(1.5, 1.875) = 1.5, and
// for 1920 x 1080 it is min(2.67, 0.84375).
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         testing::Values(ScaleCase{720, 1280, 1.0f}, ScaleCase{1440, 2560, 2.0f},
                                         ScaleCase{1080, 2400, 1.5f},  // taller: width decides
                                         ScaleCase{1200, 1280, 1.0f},  // wider: height decides
                                         ScaleCase{1920, 1080, 0.84375f}));

struct LayoutCase {
    const char* name;
    // Anchors are fractions of the parent, the pivot a fraction of the element, and the position
    // runs from the anchor point to the pivot. sizeDelta is added to the span between the anchors:
    // it is the plain size where they coincide, and a negative value insets an element that
    // stretches.
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect onReference;  // 720 x 1280, scale 1
    Rect onTall;       // 1080 x 2400: scale 1.5, canvas 720 x 1600 reference pixels
};

class AnchorLayout : public testing_support::UiTest,
                     public testing::WithParamInterface<LayoutCase> {};

TEST_P(AnchorLayout, PlacesTheRectOnBothScreens) {
    const LayoutCase& c = GetParam();
    Image& image = CreatePanel("Element", root);
    RectTransform& rect = RequireRect(image);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.pivot = c.pivot;
    rect.sizeDelta = c.sizeDelta;
    rect.SetAnchoredPosition(c.position);
    ExpectRectNear(rect.ScreenRect(), c.onReference);

    Screen::SetSize(1080, 2400);
    ExpectRectNear(rect.ScreenRect(), c.onTall);
    EXPECT_NEAR(rect.anchoredPosition().x, c.position.x, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().y, c.position.y, 1e-3f);
}

// BottomStrip is 720 - 80 = 640 wide, which leaves 40 on each side, and 960 wide after the scale
// of 1.5. TopLeftCorner on the tall screen starts 1600 - 30 - 50 = 1520 reference pixels up, which
// is 2280 on the screen.
INSTANTIATE_TEST_SUITE_P(Anchors, AnchorLayout,
                         testing::Values(LayoutCase{"Centre",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {100, 50},
                                                    {310, 615, 100, 50},
                                                    {465, 1162.5f, 150, 75}},
                                         LayoutCase{"TopLeftCorner",
                                                    {0, 1},
                                                    {0, 1},
                                                    {0, 1},
                                                    {20, -30},
                                                    {100, 50},
                                                    {20, 1200, 100, 50},
                                                    {30, 2280, 150, 75}},
                                         LayoutCase{"RightEdgeMiddle",
                                                    {1, 0.5f},
                                                    {1, 0.5f},
                                                    {1, 0.5f},
                                                    {-10, 0},
                                                    {200, 100},
                                                    {510, 590, 200, 100},
                                                    {765, 1125, 300, 150}},
                                         LayoutCase{"BottomStrip",
                                                    {0, 0},
                                                    {1, 0},
                                                    {0.5f, 0},
                                                    {0, 40},
                                                    {-80, 560},
                                                    {40, 40, 640, 560},
                                                    {60, 60, 960, 840}},
                                         LayoutCase{"FullStretchInset",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {0, 0},
                                                    {-20, -20},
                                                    {10, 10, 700, 1260},
                                                    {15, 15, 1050, 2370}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

class RectTransformTest : public testing_support::UiTest {
protected:
    // A 200 x 100 panel with its lower left corner at (100, 200) and its pivot there too.
    RectTransform& panel = [this]() -> RectTransform& {
        RectTransform& r = RequireRect(CreatePanel("Panel", root));
        // With anchors and pivot at the lower left, the anchored position equals the corner's
        // screen position, because the scale is 1 at the reference size.
        r.SetAnchors({0, 0}, {0, 0});
        r.pivot = {0, 0};
        r.sizeDelta = {200, 100};
        r.SetAnchoredPosition({100, 200});
        return r;
    }();
};

TEST_F(RectTransformTest, NestedRectsAnchorToTheirParent) {
    RectTransform& child = CreateUiObject("Child", panel);
    child.SetAnchors({1, 1}, {1, 1});
    child.pivot = {1, 1};
    child.sizeDelta = {50, 20};
    child.SetAnchoredPosition({-5, -5});
    // The anchor is the parent's upper right corner, (300, 300). The offset of -5 puts the child's
    // own upper right corner at (295, 295), and taking off 50 x 20 gives (245, 275).
    ExpectRectNear(child.ScreenRect(), {245, 275, 50, 20});

    panel.sizeDelta = {300, 100};  // the child follows its anchor, the parent's right edge
    ExpectRectNear(child.ScreenRect(), {345, 275, 50, 20});
    EXPECT_EQ(child.anchoredPosition(), glm::vec2(-5, -5));
}

TEST_F(RectTransformTest, MovingTheTransformReadsBackAsAnAnchoredPosition) {
    glm::vec3 local = panel.transform().localPosition();
    panel.transform().SetLocalPosition(local + glm::vec3(0, 10, 0));
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(100, 210));

    // local.y was read before the first move, so the tween ends at 200 + 50 = 250 and not at 260.
    Tweens::LocalMoveY(panel.transform(), local.y + 50, 0.5f);
    Seconds(0.5);
    EXPECT_NEAR(panel.anchoredPosition().y, 250, 1e-3f);
}

TEST_F(RectTransformTest, ScaleAndRotationTurnTheRectAboutItsPivot) {
    panel.transform().SetLocalScale({2, 2, 1});
    ExpectRectNear(panel.ScreenRect(), {100, 200, 400, 200});
    panel.transform().SetLocalScale({1, 1, 1});
    panel.transform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise about the corner
    // The width now points up and the height to the left, so the upright box around the panel
    // covers x 0 to 100 and y 200 to 400.
    ExpectRectNear(panel.ScreenRect(), {0, 200, 100, 200});
}

TEST_F(RectTransformTest, ChangingThePivotOrAnchorsKeepsTheAnchoredPosition) {
    panel.pivot = {0.5f, 0.5f};
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(100, 200));
    // The position is measured to the pivot, so a centred pivot shifts the rectangle by half its
    // size: 100 - 100 = 0 and 200 - 50 = 150.
    ExpectRectNear(panel.ScreenRect(), {0, 150, 200, 100});
    panel.SetAnchors({1, 1}, {1, 1});
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(100, 200));
    // The new anchor point (720, 1280) plus (100, 200) puts the centre at (820, 1480), outside the
    // canvas; nothing clamps it.
    ExpectRectNear(panel.ScreenRect(), {720, 1430, 200, 100});
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPosition) {
    RectTransform& moving = CreateUiObject("Moving", root);
    moving.SetAnchors({0, 0}, {0, 0});
    moving.sizeDelta = {10, 10};
    moving.SetAnchoredPosition({20, 30});
    // Passing false keeps the local placement instead of the world one. The pivot, centred by
    // default, lands at (120, 230), so the corner of the 10 x 10 element is at (115, 225).
    moving.transform().SetParent(&panel.transform(), false);
    EXPECT_EQ(moving.anchoredPosition(), glm::vec2(20, 30));
    ExpectRectNear(moving.ScreenRect(), {115, 225, 10, 10});
}

TEST_F(RectTransformTest, WorldCornersAndLocalPointsAgreeWithTheScreenRect) {
    auto corners = panel.GetWorldCorners();
    glm::vec3 lowerLeft = corners[0], upperRight = corners[2];
    EXPECT_NEAR(glm::distance(upperRight - lowerLeft, glm::vec3(200, 100, 0)), 0.0f, 1e-3f);
    // Local points are measured from the pivot, here the lower left corner: 150 - 100 = 50 and 260
    // - 200 = 60.
    auto local = panel.ScreenPointToLocal({150, 260});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 50, 1e-3f);
    EXPECT_NEAR(local->y, 60, 1e-3f);
    // A zero scale flattens the panel to a line, so a screen point has no single local point and
    // the result is empty.
    panel.transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(panel.ScreenPointToLocal({150, 260}).has_value());
}

TEST_F(RectTransformTest, WorldCanvasesProjectThroughTheMainCamera) {
    GameObject& cameraObject = CreateGameObject("Camera");
    Canvas& label = CreateWorldCanvas("NameLabel", nullptr, {2, 1});
    label.transform().SetPosition({0, 0, 10});
    EXPECT_EQ(RequireRect(label).ScreenRect().width, 0.0f);  // no main camera yet

    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>();
    Rect shown = RequireRect(label).ScreenRect();
    // The label lies straight ahead of the camera, so it is centred on the 720 x 1280 screen and
    // keeps its 2 to 1 shape.
    EXPECT_NEAR(shown.center().x, 360, 1e-2f);
    EXPECT_NEAR(shown.center().y, 640, 1e-2f);
    EXPECT_NEAR(shown.width / shown.height, 2.0f, 1e-3f);
}

TEST_F(RectTransformTest, ElementsWithoutARectAreEngineMisuse) {
    GameObject& bare = CreateGameObject("Bare");
    // Caught by hand so that the message can be searched for the object's name. If nothing is
    // thrown, FAIL reports it and returns from the test.
    try {
        bare.AddComponent<Canvas>();
        FAIL() << "a canvas without a RectTransform was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'Bare' needs a RectTransform"), std::string::npos)
            << error.what();
    }
}

}  // namespace
