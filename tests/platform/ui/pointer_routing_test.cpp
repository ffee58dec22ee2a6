/*
 * Checks which UI element receives a pointer gesture and whether the UI keeps that gesture from
 * the world behind it. One fixture lays out two overlapping buttons whose listeners append names
 * to a shared log, and most of its tests drive press, move, release or cancel and then compare
 * that log. A second fixture puts a recorder between the pointer input and the UI system and
 * compares the answer given on each frame. Input is queued first and takes effect when a frame
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;

// Two 200 x 100 buttons overlapping in x 300..400: "Back" (first sibling) and "Front".
class PointerRoutingTest : public testing_support::UiTest {
protected:
    PointerRoutingTest() {
        for (Button* button : {&back, &front}) {
            // Captures the pointer by value because the loop variable is gone by the time a click
            // arrives. The name is read at click time, so renaming a button changes what gets
            // logged.
            button->onClick.AddListener(
                [this, button] { clicks.push_back(button->gameObject().name); });
        }
        // Positions are centres: Back covers x 200..400 and Front x 300..500, both y 550..650. The
        // points used in the tests depend on these numbers.
        Place(back, {300, 600}, {200, 100});
        Place(front, {400, 600}, {200, 100});
    }

    // Creation order sets sibling order, so swapping these two declarations would put Back on top.
    // Members are initialised before the constructor body runs, so both buttons exist when it
    // places them.
    Button& back = CreateButton("Back", root, "Back");
    Button& front = CreateButton("Front", root, "Front");
    std::vector<std::string> clicks;
};

struct TapCase {
    glm::vec2 at;
    // The whole expected log, in order; empty when the tap hits neither button.
    std::vector<std::string> clicked;
};

class TapOrder : public PointerRoutingTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapOrder, TheLaterSiblingIsOnTop) {
    Tap(GetParam().at);
    EXPECT_EQ(clicks, GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(Points, TapOrder,
                         testing::Values(TapCase{{250, 600}, {"Back"}},   // only Back there
                                         TapCase{{350, 600}, {"Front"}},  // the overlap
                                         TapCase{{450, 600}, {"Front"}},
                                         TapCase{{350, 700}, {}}));  // above both

TEST_F(PointerRoutingTest, AHigherSortOrderCanvasIsOnTopWhateverItsAge) {
    Canvas& overlay = CreateCanvas("Overlay", 5);
    Button& cover = CreateButton("Cover", RequireRect(overlay), "Cover");
    // Covers x 200..300, the part of Back that Front does not reach, so the tap at x 250 is only
    // between Back and Cover.
    Place(cover, {250, 600}, {100, 100});
    cover.onClick.AddListener([this] { clicks.push_back("Cover"); });
    // 10 beats the overlay's 5, so the older canvas wins; at 0 it loses.
    canvas.sortOrder = 10;
    Tap({250, 600});
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
    canvas.sortOrder = 0;
    Tap({250, 600});
    // The log is not cleared between taps, so the first "Back" is still in it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Cover"}));
}

struct ReleaseCase {
    // Used as the test name suffix, so it must be unique within the suite and a valid test name,
    // without spaces.
    const char* name;
    std::vector<glm::vec2>
        path;  // press at the first point, move through the rest, release at the last
    int clicks;
};

class ClickOnRelease : public PointerRoutingTest,
                       public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ClickOnRelease, FiresOnlyWhenPressAndReleaseAreOnTheButton) {
    const auto& path = GetParam().path;
    Press(path.front());
    EXPECT_TRUE(clicks.empty()) << "clicked on the press";
    // Starts at 1 because the press used point 0. The last point is moved to as well, so the
    // pointer is already there when the release comes.
    for (size_t i = 1; i < path.size(); ++i)
        MoveTo(path[i]);
    Release(path.back());
    EXPECT_EQ(static_cast<int>(clicks.size()), GetParam().clicks);
}

// Both buttons end at y 650, so {450, 800} is outside and {450, 610} is back inside Front. {210,
// 600} lies on Back alone.
INSTANTIATE_TEST_SUITE_P(
    Paths, ClickOnRelease,
    testing::Values(ReleaseCase{"StayInside", {{450, 600}, {460, 610}}, 1},
                    ReleaseCase{"LeaveAndReleaseOutside", {{450, 600}, {450, 800}}, 0},
                    ReleaseCase{"LeaveAndComeBack", {{450, 600}, {450, 800}, {450, 610}}, 1},
                    ReleaseCase{"PressOutsideReleaseInside", {{450, 800}, {450, 600}}, 0},
                    ReleaseCase{"ReleaseOnTheOtherButton", {{450, 600}, {210, 600}}, 0}),
    [](const testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

TEST_F(PointerRoutingTest, ACancelledPressClicksNothingAndEndsTheGesture) {
    Press({450, 600});
    // Cancel only queues the event here, so the test has to run the frame itself.
    pointer.Cancel({450, 600});
    Frames(1);
    EXPECT_TRUE(clicks.empty());
    // A release after the cancel belongs to no gesture; the next tap is a fresh one.
    Release({450, 600});
    EXPECT_TRUE(clicks.empty());
    Tap({450, 600});
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});
}

TEST_F(PointerRoutingTest, DisabledButtonsIgnoreClicksButStillBlock) {
    front.interactable = false;
    Tap({450, 600});
    // Disables Back through a group on its own object instead of the button's flag; Front is a
    // sibling and stays unaffected.
    back.gameObject().AddComponent<CanvasGroup>().interactable = false;
    Tap({250, 600});
    EXPECT_TRUE(clicks.empty());

    front.interactable = true;
    Press({450, 600});
    front.interactable = false;  // switched off while held, as an animated button does
    Release({450, 600});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRoutingTest, AButtonDestroyedWhileHeldIsForgotten) {
    Press({450, 600});
    // The reference front must not be used after this.
    Destroy(front.gameObject());
    Frames(1);
    Release({450, 600});
    EXPECT_TRUE(clicks.empty());
}

// Forwards to the UI and notes whether it kept each frame's gesture from the world.
class RecordingCapture : public PointerCapture {
public:
    explicit RecordingCapture(PointerCapture& ui) : ui_(ui) {}
    bool HandlePointer(const PointerInput& pointer) override {
        // The UI's answer is passed on unchanged, so recording does not alter the routing.
        bool taken = ui_.HandlePointer(pointer);
        taken_.push_back(taken);
        return taken;
    }
    // Hands over the log and leaves it empty, so a later call returns only newer frames.
    std::vector<bool> Take() { return std::exchange(taken_, {}); }

private:
    PointerCapture& ui_;
    std::vector<bool> taken_;
};

struct TakeCase {
    const char* name;
    glm::vec2 at;
    bool taken;
};

// What lies at each point: a button, a bare panel, a label, a panel under a group that lets
// the pointer through, a world-space canvas (in front of the camera, nothing pickable) and
// empty space.
class UiOverWorld : public testing_support::UiTest, public testing::WithParamInterface<TakeCase> {
protected:
    UiOverWorld() {
        Place(CreateButton("Button", root, "Go"), {100, 100}, {100, 100});
        Place(CreatePanel("Panel", root), {300, 100}, {100, 100});
        Place(CreateText("Label", root, "Level 3"), {500, 100}, {100, 100});
        Image& ghost = CreatePanel("Ghost", root);
        Place(ghost, {100, 300}, {100, 100});
        ghost.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
        Canvas& floating = CreateWorldCanvas("Floating", nullptr, {720, 1280});
        RequireRect(CreatePanel("FloatingPanel", RequireRect(floating))).StretchToParent();
        pointer.SetCapture(&recorder);
    }

    // Built after the base fixture, whose world must exist before the current UI system is asked
    // for, and before the constructor body that registers it.
    RecordingCapture recorder{UiSystem::Current()};
};

TEST_P(UiOverWorld, TheUiKeepsTheGestureOnlyOverWhatBlocks) {
    glm::vec2 at = GetParam().at;
    bool taken = GetParam().taken;
    Press(at);
    // Targets reach 50 units either side of their centre, so a shift of 30 stays on the same one.
    MoveTo(at + glm::vec2(30, 0));
    Release(at + glm::vec2(30, 0));
    Frames(1);
    // One entry per frame: press, move, release, then an idle frame that is false even over a
    // button because no gesture is left.
    EXPECT_EQ(recorder.Take(), (std::vector<bool>{taken, taken, taken, false}));
}

INSTANTIATE_TEST_SUITE_P(Targets, UiOverWorld,
                         testing::Values(TakeCase{"Button", {100, 100}, true},
                                         TakeCase{"BarePanel", {300, 100}, true},
                                         TakeCase{"Label", {500, 100}, false},
                                         TakeCase{"PassThroughGroup", {100, 300}, false},
                                         TakeCase{"EmptySpace", {500, 700}, false}),
                         [](const testing::TestParamInfo<TakeCase>& info) {
                             return info.param.name;
                         });

TEST_F(PointerRoutingTest, LookupFindsTheTopmostActiveElementByName) {
    // Both buttons now share a name, so the lookup has to choose by stacking order, and then by
    // active state once Front is switched off.
    front.gameObject().name = "Back";
    EXPECT_EQ(UI::FindElement("Back"), &RequireRect(front));
    front.gameObject().SetActive(false);
    EXPECT_EQ(UI::FindElement("Back"), &RequireRect(back));
    EXPECT_EQ(CentreOf("Back"), glm::vec2(300, 600));
    back.gameObject().SetActive(false);
    EXPECT_FALSE(UI::ScreenRectOf("Back").has_value());
}

}  // namespace
