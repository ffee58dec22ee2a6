/*
 * Switches between two tab views through ShowTag and checks everything a switch touches: which
 * view is active, the current index, the click sound and the listener's record of indices. A
 * refused index has to leave all of these alone and only write a log line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/frontend_fixture.h"
#include "frontend/tag_view.h"

namespace {
using namespace engine;

// Two tab views, the first shown, and a listener in the shop's place that notes each index.
class TagViewTest : public testing_support::FrontendTest {
protected:
    TagViewTest() {
        for (const char* name : {"SkinsView", "ChairsView"})
            tags.Views.emplace_back(CreateUiObject(name, root).gameObject());
        tags.Views[1]->SetActive(false);
        tags.onShowTag.AddListener([this](int index) { told.push_back(index); });
    }
    bool Shown(int view) const { return tags.Views[static_cast<size_t>(view)]->activeSelf(); }

    // Initialised ahead of the constructor body, which fills in its views and adds the listener.
    game::TagView& tags = CreateGameObject("Tabs").AddComponent<game::TagView>();
    std::vector<int> told;
};

TEST_F(TagViewTest, ATabHidesTheVisibleViewAndShowsItsOwn) {
    tags.ShowTag(1);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(tags.currView, 1);
    EXPECT_EQ(Sounds("click"), 1);
    EXPECT_EQ(told, std::vector<int>{1});
}

// Hiding the current view and showing the requested one hit the same object here, so the show has
// to win.
TEST_F(TagViewTest, TheVisibleTabStaysVisible) {
    tags.ShowTag(0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(tags.currView, 0);
}

TEST_F(TagViewTest, AnIndexWithNoViewIsRefusedWithALine) {
    // The two values just outside the valid range of 0 to 1. Each refusal logs one line, so the
    // second line belongs to index 2.
    for (int index : {-1, 2}) {
        tags.ShowTag(index);
        EXPECT_TRUE(Shown(0));
        EXPECT_EQ(tags.currView, 0);
    }
    EXPECT_EQ(Sounds("click"), 0);
    EXPECT_TRUE(told.empty()) << "no tab, nothing to tell";
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(LogLines()[1], "TagView on Tabs has no view 2 (it has 2)");
}

}  // namespace
