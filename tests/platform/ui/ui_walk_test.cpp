/*
 * Checks the walk over the UI tree, which lists each element with its computed box, parents before
 * children, and the layout groups that feed it. The tests change the tree by adding a rect, moving
 * an element, destroying a row or adding one, and then compare the walk or the rects with
 * positions worked out by hand. Where a group has to place rows, a frame must run before the
 * result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/layout_group.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;
using testing_support::ExpectRectNear;

class UiWalkTest : public testing_support::UiTest {
protected:
    // Names in walk order, starting with the canvas itself.
    std::vector<std::string> Walked() {
        std::vector<std::string> names;
        for (const UiNode& node : UiSystem::Current().Walk())
            names.push_back(node.rect->gameObject().name);
        return names;
    }
};

// The walk works out each rect from its parent's on the way down; it must agree with what each
// rect says of itself, at every depth, with stretching, pivots and a group that fits its rows.
TEST_F(UiWalkTest, WalkedRectsAgreeWithEachRectsOwn) {
    RectTransform& frame = CreateUiObject("Frame", root);
    frame.StretchToParent(40);
    RectTransform& corner = CreateUiObject("Corner", frame);
    // Anchors that meet on x but lie apart on y give a fixed width and a stretched height, and the
    // pivot is in a corner, so an error in either rule shows in the boxes further down.
    corner.SetAnchors({1, 0}, {1, 0.5f});
    corner.pivot = {1, 0};
    corner.sizeDelta = {300, -20};
    RectTransform& band = CreateUiObject("Band", corner);
    band.SetAnchors({0, 0.25f}, {1, 0.75f});
    band.sizeDelta = {-10, 6};
    RectTransform& list = CreateUiObject("List", band);
    list.SetAnchors({0, 1}, {1, 1});
    // Hung from its top edge, so that fitting the content moves only the lower edge.
    list.pivot = {0.5f, 1};
    LayoutGroup& rows = list.gameObject().AddComponent<LayoutGroup>();
    rows.fitContent = true;
    rows.spacing = 4;
    for (int i = 0; i < 5; ++i)
        CreateUiObject("Row" + std::to_string(i), list).sizeDelta = {0, 30 + 5.0f * i};
    Frames(1);

    const std::vector<UiNode> nodes = UiSystem::Current().Walk();
    // The canvas, the four nested elements and five rows.
    ASSERT_EQ(nodes.size(), 10u);
    for (const UiNode& node : nodes) {
        // Adds the element's name to a failure message, since the check below is the same for each
        // node.
        SCOPED_TRACE(node.rect->gameObject().name);
        ExpectRectNear(node.box, node.rect->rect());
    }
    // The rows are 30, 35, 40, 45 and 50 tall, together 200; four gaps of 4 bring it to 216.
    EXPECT_FLOAT_EQ(list.size().y, 5 * 30 + 5 * 10 + 4 * 4);
}

TEST_F(UiWalkTest, AnObjectThatGainsARectJoinsTheWalk) {
    RectTransform& panel = CreateUiObject("Panel", root);
    GameObject& plain = CreateGameObject("Plain", &panel.transform());
    EXPECT_EQ(Walked(), (std::vector<std::string>{"Canvas", "Panel"}));
    // An object without a rect is left out of the walk. It joins as soon as it gets one, with no
    // frame in between.
    plain.AddComponent<RectTransform>();
    EXPECT_EQ(Walked(), (std::vector<std::string>{"Canvas", "Panel", "Plain"}));
}

TEST_F(UiWalkTest, AnElementMovedToAnotherParentIsLaidOutInIt) {
    RectTransform& left = CreateUiObject("Left", root);
    Place(left, {180, 640}, {200, 200});
    RectTransform& right = CreateUiObject("Right", root);
    Place(right, {540, 640}, {400, 300});
    RectTransform& fill = CreateUiObject("Fill", left);
    fill.StretchToParent();
    // Lays the element out under its first parent, so that a rect remembered from there would show
    // up after the move.
    Frames(1);
    ExpectRectNear(fill.ScreenRect(), {80, 540, 200, 200});

    fill.transform().SetParent(&right.transform(), false);
    Frames(1);
    const std::vector<UiNode> nodes = UiSystem::Current().Walk();
    // The box is in the element's own space with the pivot at the origin, so a centred 400 x 300
    // runs from -200 and -150. Right is the last child of the root, which makes its only child the
    // last node.
    ExpectRectNear(nodes.back().box, {-200, -150, 400, 300});
    ExpectRectNear(fill.ScreenRect(), {340, 490, 400, 300});
}

TEST_F(UiWalkTest, RowsCloseUpWhenOneGoes) {
    RectTransform& list = CreateUiObject("List", root);
    Place(list, {360, 640}, {300, 600});
    list.gameObject().AddComponent<LayoutGroup>();
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(&CreateUiObject("Row" + std::to_string(i), list));
        rows.back()->sizeDelta = {0, 100};
    }
    Frames(1);
    // The list's top is 640 + 300 = 940; three rows of 100 put the last one's lower edge at 640.
    // With one row gone it rises to 740.
    ExpectRectNear(rows[2]->ScreenRect(), {210, 640, 300, 100});

    Destroy(rows[1]->gameObject());
    // Time for both the destruction and the new layout to happen.
    Frames(2);
    ExpectRectNear(rows[2]->ScreenRect(), {210, 740, 300, 100});
}

// Code in Update sees the rows a layout group placed after rows were added the frame before,
// not where they were made.
class ReadsRowInUpdate : public Component {
public:
    RectTransform* row = nullptr;
    // A value that the layout does not produce here, so a missed update is plain to see.
    glm::vec2 seen{-1.0f};
    void Update() override {
        if (row)
            seen = row->anchoredPosition();
    }
};

TEST_F(UiWalkTest, LayoutGroupsHavePlacedTheirRowsBeforeUpdate) {
    RectTransform& list = CreateUiObject("List", root);
    Place(list, {360, 640}, {300, 600});
    list.gameObject().AddComponent<LayoutGroup>().padding.top = 10;
    auto& reader = CreateGameObject("Reader").AddComponent<ReadsRowInUpdate>();
    // The reader updates once without a row, which its null check allows.
    Frames(1);

    RectTransform& row = CreateUiObject("Row", list);
    row.sizeDelta = {0, 100};
    reader.row = &row;
    Frames(1);
    // Measured from the list's upper left corner to the row's centre: half of 300 across, and 10
    // of padding plus half of 100 down.
    EXPECT_EQ(reader.seen, glm::vec2(150, -60));
}

}  // namespace
