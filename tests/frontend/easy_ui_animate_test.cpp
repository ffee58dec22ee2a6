/*
 * Exercises a component that can move, scale, recolour and fade a UI element, with flags choosing
 * which parts run. The fields are filled in while the element is inactive, and showing it starts
 * the chosen parts. A repeating effect must stay a single chain although the component is both
 * enabled and started, so several tests count running tweens instead of looking at the picture
 * alone. Others compare the log with the exact message for a missing object, and check how delays
 * and tweens behave while game time stands still.
 */
#include <gtest/gtest.h>

#include "frontend/easy_ui_animate.h"
#include "frontend/frontend_fixture.h"

namespace {
using namespace engine;

// An element set up while inactive, as the editor leaves it, then shown.
class EasyUIAnimateTest : public testing_support::FrontendTest {
protected:
    EasyUIAnimateTest() {
        // Has to come before AddComponent: on an active element the component could begin with its
        // default fields.
        element.gameObject().SetActive(false);
        image = &element.gameObject().AddComponent<Image>();
        animate = &element.gameObject().AddComponent<game::EasyUIAnimate>();
        // Only what a test switches on runs.
        animate->DoColorDelay = 0;
    }
    void Show() { element.gameObject().SetActive(true); }
    // Runs `frames` frames and returns the most tweens that ran at once; it stops early once
    // they run away, which doubling chains do within a few cycles.
    int MostTweens(int frames) {
        int most = 0;
        // Tests expect one or two tweens, so stopping above 16 cannot hide a failure: the maximum
        // returned is already too high.
        for (int i = 0; i < frames && most <= 16; ++i) {
            Frames(1);
            most = std::max(most, RunningTweens());
        }
        return most;
    }

    // Built under the root of the base fixture, which is constructed first, and ready before the
    // constructor body uses it.
    RectTransform& element = CreateUiObject("Badge", root);
    Image* image = nullptr;
    game::EasyUIAnimate* animate = nullptr;
};

TEST_F(EasyUIAnimateTest, APopPulsesBetweenItsScalesForEverAndDisablesNothing) {
    GameObject& other = CreateGameObject("Other");
    animate->Scale = true;
    animate->PopingEffect = true;
    animate->StartScale = 1;
    animate->EndScale = 1.5f;
    animate->ScaleTime = 0.5f;
    // Set on purpose: a pop has no end, so the object named here must still be active after ten
    // seconds.
    animate->ScaleDisableObjectOnComplete = true;
    animate->ScaleDisableObject = other;
    Show();
    // Both start on the far side of the 1 to 1.5 range, so the first frame replaces them.
    float low = 10, high = 0;
    int most = 0;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        const float s = element.transform().localScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
        most = std::max(most, RunningTweens());
    }
    EXPECT_NEAR(low, 1.0f, 1e-5f);
    EXPECT_NEAR(high, 1.5f, 1e-5f);
    EXPECT_EQ(most, 1) << "the start after the first enabling must not pop a second copy";
    EXPECT_TRUE(other.activeSelf());
    // Ten seconds of pops of about half a second each, still going.
    Frames(8);
    EXPECT_EQ(RunningTweens(), 1);
}

TEST_F(EasyUIAnimateTest, ABoomerangColourWaitsAtTheStartThenSwingsOutAndBack) {
    animate->DoColorTween = true;
    animate->BoomerangColor = true;
    animate->StartColor = Hex(0xffffff, 0);
    animate->EndColor = Hex(0xff0000);
    animate->DoColorTime = 0.5f;
    animate->DoColorDelay = 0.5f;
    Show();
    EXPECT_EQ(image->color, Hex(0xffffff, 0));
    Frames(30);
    EXPECT_EQ(image->color, Hex(0xffffff, 0)) << "the delay holds the start colour";
    int reachedEnd = 0, reachedStart = 0;
    Color last = image->color;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // Counts arrivals, not frames: while the colour is held, last equals it and nothing is
        // added.
        reachedEnd += image->color == Hex(0xff0000) && last != image->color;
        reachedStart += image->color == Hex(0xffffff, 0) && last != image->color;
        last = image->color;
    }
    // Each swing takes half a second out, half back and half a second's wait: six in ten seconds.
    EXPECT_GE(reachedEnd, 6);
    // A cycle is 90 frames, so 600 frames hold six full ones and part of a seventh, which may
    // reach the end colour once more.
    EXPECT_LE(reachedEnd, 7);
    EXPECT_GE(reachedStart, 6);
}

TEST_F(EasyUIAnimateTest, TwoKindsOfGraphicKeepOneColourCyclePerSwing) {
    Text& label = element.gameObject().AddComponent<Text>();
    animate->DoColorTween = true;
    animate->BoomerangColor = true;
    animate->DoColorTime = 0.05f;
    Show();
    // Sixty swings: one tween per graphic at a time, however long it goes.
    EXPECT_EQ(MostTweens(60 * 8), 2);
    EXPECT_EQ(label.color, image->color);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(EasyUIAnimateTest, ARepeatingMoveRunsAsOneChainFromTheFirstShowing) {
    animate->Move = true;
    animate->MoveStartX = -100;
    animate->MoveEndX = 100;
    animate->MoveTime = 0.2f;
    animate->MoveRepeating = true;
    Show();
    // The start position applies on showing, before a frame has run.
    EXPECT_EQ(element.anchoredPosition(), glm::vec2(-100, 0));
    // 300 frames are 25 moves of 0.2 s, enough for a second chain to show.
    EXPECT_EQ(MostTweens(300), 1);
    element.gameObject().SetActive(false);
    EXPECT_EQ(RunningTweens(), 0) << "disabling stops the tweens on the element's own parts";
    Show();
    // Showing the element again must bring back one chain, with nothing left over from the first.
    EXPECT_EQ(MostTweens(120), 1);
}

TEST_F(EasyUIAnimateTest, DisablingMidWayStopsTheMoveWhereItIs) {
    animate->Move = true;
    animate->MoveEndX = 200;
    animate->MoveTime = 1;
    Show();
    Frames(31);
    element.gameObject().SetActive(false);
    // Read after disabling, so the comparison covers the second that follows and not the act of
    // disabling.
    const glm::vec2 stopped = element.anchoredPosition();
    Frames(60);
    EXPECT_EQ(element.anchoredPosition(), stopped);
    // Strictly between the ends: the move was under way and was neither finished nor put back by
    // disabling.
    EXPECT_GT(stopped.x, 0);
    EXPECT_LT(stopped.x, 200);
}

TEST_F(EasyUIAnimateTest, WithoutAGroupTheFadesSayWhatIsMissingAndDoNothing) {
    animate->FadeCanvasGroup = true;
    Show();
    const std::string warning =
        "<color = red>CanvasGroup</color> not found, add CanvasGroup to game object Badge or "
        "disable use Canvas Group.";
    EXPECT_EQ(LogLines(), std::vector<std::string>{warning});
    animate->FadeIn();
    animate->FadeOut();
    // One line from showing the element and one from each direct call; the earlier lines stay in
    // the log.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{warning, warning, warning}));
    EXPECT_EQ(RunningTweens(), 0);
    // FadeOut hides the element when it has a group, so without one it must leave it active.
    EXPECT_TRUE(element.gameObject().activeSelf());
}

TEST_F(EasyUIAnimateTest, WithAGroupItFadesInOnShowingAndOutToHidden) {
    auto& group = element.gameObject().AddComponent<CanvasGroup>();
    animate->FadeCanvasGroup = true;
    Show();
    // Alpha drops to 0 as the element is shown, so it does not appear at full strength before
    // fading in.
    EXPECT_EQ(group.alpha, 0.0f);
    Frames(30);
    EXPECT_EQ(group.alpha, 1.0f);
    animate->FadeOut();
    // One frame before the end the element is still active; frame 30 brings alpha to 0 and hides
    // it.
    Frames(29);
    EXPECT_TRUE(element.gameObject().activeSelf());
    Frames(1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(element.gameObject().activeSelf());
}

// One part of the component and the exact line it logs; move chooses between the move and the
// scale.
struct Complaint {
    bool move;
    const char* line;
};

class EasyUIAnimateComplaints : public EasyUIAnimateTest,
                                public testing::WithParamInterface<Complaint> {};

TEST_P(EasyUIAnimateComplaints, DisablingOnCompleteWithNothingToDisableIsReported) {
    if (GetParam().move) {
        animate->Move = true;
        animate->MoveTime = 0.1f;
        // The flag is on while the object to disable is left unset, which is the combination that
        // gets reported.
        animate->MoveDisableObjectOnComplete = true;
    } else {
        animate->Scale = true;
        animate->ScaleTime = 0.1f;
        animate->ScaleDisableObjectOnComplete = true;
    }
    Show();
    // 20 frames outlast the 0.1 s tween, and comparing the whole log shows the complaint is made
    // once.
    Frames(20);
    EXPECT_EQ(LogLines(), std::vector<std::string>{GetParam().line});
}

// The two messages differ in their colour tags as well as in the part they name, so each is
// written out in full.
INSTANTIATE_TEST_SUITE_P(
    Parts, EasyUIAnimateComplaints,
    testing::Values(Complaint{true,
                              "<color=red>Missing Reference:</color><color=black> You have "
                              "selected disable object OnComplete but not assigned a gameObject "
                              "in <b>Animate in XY Axis</b>. Assign a gameObject.</color>"},
                    Complaint{false,
                              "<color=red>Missing Reference:</color> You have selected disable "
                              "object OnComplete but not assigned a gameObject in <b>Animate "
                              "Scale</b>. Assign a gameObject."}));

TEST_F(EasyUIAnimateTest, TheScaleRunsInRealTimeAfterADelayInGameTime) {
    animate->Scale = true;
    animate->ScaleTime = 0.5f;
    animate->ScaleDelay = 0.25f;
    Time::SetTimeScale(0.0f);
    Show();
    Frames(60);
    EXPECT_EQ(element.transform().localScale(), vec3(0)) << "the delay waits for game time";
    // With no delay left nothing waits for game time. Time scale is still 0, yet the half-second
    // tween finishes within the 31 frames below.
    animate->ScaleDelay = 0;
    element.gameObject().SetActive(false);
    Show();
    Frames(31);
    EXPECT_EQ(element.transform().localScale(), vec3(1)) << "the tween itself ignores the pause";
}

}  // namespace
