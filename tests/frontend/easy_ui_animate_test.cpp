#include <gtest/gtest.h>

#include <functional>

#include "frontend/easy_ui_animate.h"
#include "frontend/frontend_fixture.h"

namespace {
using namespace engine;

// An element set up while inactive, as the editor leaves it, then shown.
class EasyUIAnimateTest : public testing_support::FrontendTest {
protected:
    EasyUIAnimateTest() {
        element.gameObject().SetActive(false);
        image = &element.gameObject().AddComponent<Image>();
        animate = &element.gameObject().AddComponent<game::EasyUIAnimate>();
        // Only what a test switches on runs.
        animate->DoColorDelay = 0;
    }
    void Show() { element.gameObject().SetActive(true); }
    // Leaves the scale and colour parts to the start alone, so one copy of each runs and its
    // values show clean (two copies a frame apart overwrite each other's ends).
    void OneCopy() { animate->ScaleStartInEnable = false; }
    // Runs `frames` frames and returns the most tweens that ran at once; it stops early once
    // they run away, which doubling chains do within a few cycles.
    int MostTweens(int frames) {
        int most = 0;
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
    animate->ScaleDisableObjectOnComplete = true;
    animate->ScaleDisableObject = other;
    OneCopy();
    Show();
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
    EXPECT_EQ(most, 1);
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
    OneCopy();
    Show();
    Frames(1);
    EXPECT_EQ(image->color, Hex(0xffffff, 0));
    Frames(29);
    EXPECT_EQ(image->color, Hex(0xffffff, 0)) << "the delay holds the start colour";
    int reachedEnd = 0, reachedStart = 0;
    Color last = image->color;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        reachedEnd += image->color == Hex(0xff0000) && last != image->color;
        reachedStart += image->color == Hex(0xffffff, 0) && last != image->color;
        last = image->color;
    }
    // Each swing takes half a second out, half back and half a second's wait: six in ten seconds.
    EXPECT_GE(reachedEnd, 6);
    EXPECT_LE(reachedEnd, 7);
    EXPECT_GE(reachedStart, 6);
}

TEST_F(EasyUIAnimateTest, TwoKindsOfGraphicKeepOneColourCyclePerSwing) {
    Text& label = element.gameObject().AddComponent<Text>();
    animate->DoColorTween = true;
    animate->BoomerangColor = true;
    animate->DoColorTime = 0.05f;
    Show();
    // Sixty swings: one tween per graphic and copy at a time, however long it goes.
    EXPECT_EQ(MostTweens(60 * 8), 4);
    EXPECT_EQ(label.color, image->color);
    EXPECT_TRUE(LogLines().empty());
}

// The first showing runs a part twice, the enabling's copy and the start's side by side, each
// repeating on its own; a later showing runs one. However long they repeat they never multiply.
struct RepeatCase {
    const char* name;
    std::function<void(game::EasyUIAnimate&)> set;
};

class EasyUIAnimateRepeats : public EasyUIAnimateTest,
                             public testing::WithParamInterface<RepeatCase> {};

TEST_P(EasyUIAnimateRepeats, TheFirstShowingRunsTwoCopiesAndALaterOneRunsOne) {
    GetParam().set(*animate);
    Show();
    EXPECT_EQ(MostTweens(600), 2);
    EXPECT_EQ(MostTweens(60), 2) << "both still repeating";
    element.gameObject().SetActive(false);
    // What was running finishes; the repeat it would start is refused while the object is hidden.
    Frames(60);
    EXPECT_EQ(RunningTweens(), 0);
    Show();
    EXPECT_EQ(MostTweens(600), 1);
}

INSTANTIATE_TEST_SUITE_P(Parts, EasyUIAnimateRepeats,
                         testing::Values(RepeatCase{"Move",
                                                    [](game::EasyUIAnimate& a) {
                                                        a.Move = true;
                                                        a.MoveEndX = 100;
                                                        a.MoveTime = 0.2f;
                                                        a.MoveRepeating = true;
                                                    }},
                                         RepeatCase{"Scale",
                                                    [](game::EasyUIAnimate& a) {
                                                        a.Scale = true;
                                                        a.ScaleTime = 0.2f;
                                                        a.ScaleRepeating = true;
                                                    }},
                                         RepeatCase{"Pop",
                                                    [](game::EasyUIAnimate& a) {
                                                        a.Scale = true;
                                                        a.PopingEffect = true;
                                                        a.ScaleTime = 0.4f;
                                                    }},
                                         RepeatCase{"Colour",
                                                    [](game::EasyUIAnimate& a) {
                                                        a.DoColorTween = true;
                                                        a.DoColorTime = 0.2f;
                                                        a.ColorRepeating = true;
                                                    }},
                                         RepeatCase{"Boomerang",
                                                    [](game::EasyUIAnimate& a) {
                                                        a.DoColorTween = true;
                                                        a.DoColorTime = 0.1f;
                                                        a.BoomerangColor = true;
                                                    }}),
                         [](const testing::TestParamInfo<RepeatCase>& info) {
                             return info.param.name;
                         });

// A repeating scale jumps back to its start and grows again, one cycle a ScaleTime; a repeating
// colour jumps back to its start colour and waits DoColorDelay before each change.
TEST_F(EasyUIAnimateTest, ARepeatingScaleAndColourStartOverFromTheirStartValues) {
    animate->Scale = true;
    animate->StartScale = 0.5f;
    animate->ScaleTime = 0.5f;
    animate->ScaleRepeating = true;
    animate->DoColorTween = true;
    animate->StartColor = Hex(0x000000);
    animate->EndColor = Hex(0xffffff);
    animate->DoColorTime = 0.5f;
    animate->DoColorDelay = 0.5f;
    animate->ColorRepeating = true;
    Show();
    int scaleRestarts = 0, colourRestarts = 0;
    float lowest = 10;
    float lastScale = element.transform().localScale().x;
    Color lastColour = image->color;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        const float scale = element.transform().localScale().x;
        lowest = std::min(lowest, scale);
        scaleRestarts += scale < lastScale;
        colourRestarts += image->color.r < lastColour.r;
        lastScale = scale;
        lastColour = image->color;
    }
    EXPECT_NEAR(lowest, 0.5f, 1e-5f);
    EXPECT_NEAR(scaleRestarts, 20, 1);   // ten seconds of half-second cycles
    EXPECT_NEAR(colourRestarts, 10, 1);  // a second's wait and change each
}

// Disabling stops what waits and leaves alone a tween already running on the element's parts:
// only tweens made on the object itself are killed, and the component makes none.
TEST_F(EasyUIAnimateTest, DisablingStopsAWaitAndLetsARunningTweenFinish) {
    animate->Move = true;
    animate->MoveEndX = 200;
    animate->MoveTime = 1;
    animate->Scale = true;
    animate->ScaleDelay = 2;
    Show();
    Frames(31);
    element.gameObject().SetActive(false);
    Frames(120);
    EXPECT_EQ(element.anchoredPosition(), glm::vec2(200, 0));
    EXPECT_EQ(element.transform().localScale(), vec3(0)) << "the scale's wait was stopped";
    EXPECT_EQ(RunningTweens(), 0);
}

// CustomDisable2, bound to a control, does the same and hides the element.
TEST_F(EasyUIAnimateTest, CustomDisable2StopsTheWaitsAndHidesTheElement) {
    animate->Move = true;
    animate->MoveEndX = 200;
    animate->MoveDelay = 1;
    Show();
    Frames(30);
    animate->CustomDisable2();
    EXPECT_FALSE(element.gameObject().activeSelf());
    Frames(120);
    EXPECT_EQ(element.anchoredPosition(), glm::vec2(0, 0)) << "the move never began";
    EXPECT_EQ(RunningTweens(), 0);
}

// The colour deactivates its object when a change completes: after DoColorDelay and DoColorTime.
TEST_F(EasyUIAnimateTest, TheColourDisablesItsObjectWhenItsChangeCompletes) {
    GameObject& other = CreateGameObject("Other");
    element.gameObject().AddComponent<Text>();
    animate->DoColorTween = true;
    animate->DoColorDelay = 0.5f;
    animate->DoColorTime = 0.5f;
    animate->ColorDisableObjectOnComplete = true;
    animate->ColorDisableObject = other;
    Show();
    Frames(59);
    EXPECT_TRUE(other.activeSelf());
    Frames(1);
    EXPECT_FALSE(other.activeSelf());
    EXPECT_TRUE(LogLines().empty());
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

enum class Part { kMove, kScale, kColour };

struct Complaint {
    Part part;
    const char* line;
};

class EasyUIAnimateComplaints : public EasyUIAnimateTest,
                                public testing::WithParamInterface<Complaint> {};

// Each copy of a part has its own completion step: two complaints on the first showing, one on
// each later showing, and two kinds of graphic still complain once a colour change.
TEST_P(EasyUIAnimateComplaints, DisablingOnCompleteWithNothingToDisableIsReported) {
    switch (GetParam().part) {
        case Part::kMove:
            animate->Move = true;
            animate->MoveTime = 0.1f;
            animate->MoveDisableObjectOnComplete = true;
            break;
        case Part::kScale:
            animate->Scale = true;
            animate->ScaleTime = 0.1f;
            animate->ScaleDisableObjectOnComplete = true;
            break;
        case Part::kColour:
            element.gameObject().AddComponent<Text>();
            animate->DoColorTween = true;
            animate->DoColorTime = 0.1f;
            animate->ColorDisableObjectOnComplete = true;
            break;
    }
    const std::string line = GetParam().line;
    Show();
    Frames(20);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{line, line}));
    element.gameObject().SetActive(false);
    Show();
    Frames(20);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{line, line, line}));
}

constexpr const char* kMoveComplaint =
    "<color=red>Missing Reference:</color><color=black> You have selected disable object "
    "OnComplete but not assigned a gameObject in <b>Animate in XY Axis</b>. Assign a "
    "gameObject.</color>";

INSTANTIATE_TEST_SUITE_P(
    Parts, EasyUIAnimateComplaints,
    testing::Values(Complaint{Part::kMove, kMoveComplaint},
                    Complaint{Part::kScale,
                              "<color=red>Missing Reference:</color> You have selected disable "
                              "object OnComplete but not assigned a gameObject in <b>Animate "
                              "Scale</b>. Assign a gameObject."},
                    // The colour part says what the move part says.
                    Complaint{Part::kColour, kMoveComplaint}));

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
