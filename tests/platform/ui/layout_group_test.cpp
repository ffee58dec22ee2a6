/*
 * Checks where a layout group puts its children as a column, a row or a grid, and what size it
 * takes when fitted to them. The fixture remembers children in creation order, and a frame runs
 * before their rectangles or the container's size are read. Expected values follow from a padding
 * of 10 and a spacing of 5, with y pointing up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/layout_group.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using testing_support::ExpectRectNear;

// A 300 x 200 container with its top left corner at (100, 700), padded 10 all round.
class LayoutGroupTest : public testing_support::UiTest {
protected:
    LayoutGroupTest() {
        Place(container, {250, 600}, {300, 200});
        group.padding = {10, 10, 10, 10};
        group.spacing = 5;
    }

    RectTransform& Child(glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        RectTransform& child = RequireRect(CreatePanel("Child", container));
        child.sizeDelta = size;
        child.pivot = pivot;
        children.push_back(&child);
        return child;
    }
    std::vector<Rect> Placed() {
        Frames(1);
        std::vector<Rect> rects;
        for (RectTransform* child : children)
            rects.push_back(child->ScreenRect());
        return rects;
    }

    RectTransform& container = RequireRect(CreatePanel("Container", root));
    LayoutGroup& group = container.gameObject().AddComponent<LayoutGroup>();
    std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, AColumnStacksChildrenFromTheTopAcrossTheWidth) {
    Child({50, 40});
    Child({50, 60}, {0, 0});  // the pivot does not change where it goes
    auto rects = Placed();
    // The padded area spans x 110 to 390 and y 510 to 690. The first child starts at 690 - 40 =
    // 650, the second at 650 - 5 - 60 = 585, both stretched to 280 wide.
    ExpectRectNear(rects[0], {110, 650, 280, 40});
    ExpectRectNear(rects[1], {110, 585, 280, 60});
}

TEST_F(LayoutGroupTest, ARowKeepsWidthsAndTakesTheHeight) {
    group.arrangement = LayoutGroup::Arrangement::Horizontal;
    Child({50, 40});
    Child({70, 40});
    auto rects = Placed();
    ExpectRectNear(rects[0], {110, 510, 50, 180});
    ExpectRectNear(rects[1], {165, 510, 70, 180});
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfEqualCells) {
    group.arrangement = LayoutGroup::Arrangement::Grid;
    group.cellSize = {60, 50};
    group.columns = 2;
    for (int i = 0; i < 3; ++i)
        Child({1, 1});
    auto rects = Placed();
    // Cells replace the children's own 1 x 1 size. The second starts at 110 + 60 + 5 = 175, and
    // the third wraps to 640 - 5 - 50 = 585.
    ExpectRectNear(rects[0], {110, 640, 60, 50});
    ExpectRectNear(rects[1], {175, 640, 60, 50});
    ExpectRectNear(rects[2], {110, 585, 60, 50});
}

struct FitCase {
    LayoutGroup::Arrangement arrangement;
    int children;
    glm::vec2 size;
};

class FitContent : public LayoutGroupTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitContent, TheGroupGrowsToHoldItsChildren) {
    group.arrangement = GetParam().arrangement;
    group.cellSize = {60, 50};
    group.columns = 2;
    group.fitContent = true;
    for (int i = 0; i < GetParam().children; ++i)
        Child({40, 30});
    Frames(1);
    EXPECT_EQ(container.size(), GetParam().size);
}

// Fitting can also shrink the 300 x 200 container, and it leaves one side alone. Three grid
// children in two columns need two rows. Without children the padding of 20 remains and no spacing
// is subtracted.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, FitContent,
    testing::Values(FitCase{LayoutGroup::Arrangement::Vertical, 3, {300, 120}},    // 20 + 90 + 10
                    FitCase{LayoutGroup::Arrangement::Horizontal, 3, {150, 200}},  // 20 + 120 + 10
                    FitCase{LayoutGroup::Arrangement::Grid, 3, {300, 125}},        // 20 + 100 + 5
                    FitCase{LayoutGroup::Arrangement::Vertical, 0, {300, 20}}));

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
    Child({50, 40}).gameObject().SetActive(false);
    Child({50, 40});
    auto rects = Placed();
    // The inactive child still holds index 0, so index 1 is the active one, which moves up into
    // the first slot.
    ExpectRectNear(rects[1], {110, 650, 280, 40});
}

}  // namespace
