/*
 * Runs tweens in a test world one frame at a time and checks both the values they write and the
 * frame on which they finish. A test starts tweens through Tweens, moves time on with Frames or
 * Seconds, then reads the target and the recorded completion frames. The numbers rest on 60 frames
 * a second, so 0.5 s is 30 frames and 0.1 s is 6. Later tests cover loops, killing, destroyed
 * targets, rotation, callbacks and UI targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;

// Gives each test a fresh object to animate and a list of completion frames. The list shows both
// when a tween finished and how often it called back.
class TweenTest : public testing_support::WorldTest {
protected:
    GameObject& object = CreateGameObject("Box");
    Transform& box = object.transform();
    std::vector<std::uint64_t> completedAt;
    // The frame is read when the callback runs, not when it is made. The callback holds this, so
    // it must not be called after the fixture is gone.
    std::function<void()> NoteCompletion() {
        return [this] { completedAt.push_back(Frame()); };
    }
};

TEST_F(TweenTest, ReachesItsEndValueOnTheFrameItsTimeIsUp) {
    // Linear makes the midpoint easy to check: halfway from 1 to 2 is 1.5, where the default ease
    // would already give 1.75.
    Tweens::Scale(box, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete(NoteCompletion());
    Frames(15);
    EXPECT_NEAR(box.localScale().x, 1.5f, 1e-5f);
    Frames(14);
    EXPECT_TRUE(completedAt.empty());
    Frames(1);
    EXPECT_EQ(box.localScale(), glm::vec3(2.0f));  // exact, not nearly
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{30});
    // Running on shows that completion is reported once and that the finished tween has left the
    // system.
    Frames(5);
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0);
}

// Starts a half-second tween from its Update on a chosen frame.
class Starter : public Component {
public:
    std::uint64_t onFrame = 0;
    // Not owned; it must be set before the chosen frame comes, since the callback writes through
    // it unchecked.
    std::vector<std::uint64_t>* completedAt = nullptr;
    void Update() override {
        // Equality, not "at least", so that only one tween is started.
        if (Time::frameCount() != onFrame)
            return;
        Tweens::LocalMoveX(transform(), 1.0f, 0.5f).OnComplete([this] {
            completedAt->push_back(Time::frameCount());
        });
    }
};

// A tween made during frame 10 takes its first step on frame 11, so its 30 steps end on frame 40.
// Were it also stepped on the frame that made it, it would end on 39.
TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesOnTheNext) {
    Starter& starter = object.AddComponent<Starter>();
    starter.onFrame = 10;
    starter.completedAt = &completedAt;
    Frames(10);
    EXPECT_EQ(box.localPosition().x, 0.0f);
    Frames(30);
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{40});
}

// Halfway through, OutQuad has covered 0.75 of the distance, giving 75; a linear tween would be at
// 50.
TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Tweens::LocalMoveX(box, 100.0f, 1.0f);
    Seconds(0.5);
    EXPECT_NEAR(box.localPosition().x, 75.0f, 1e-3f);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    // The press animation of the animated buttons: down to 0.5, then back up after 0.1 s.
    Tweens::Scale(box, 0.5f, 0.1f);
    // If the start were read now, this tween would run from 1 to 1 and the box would jump back up.
    // It is read after frame 6 instead, when the first tween has reached 0.5, and 6 more frames
    // bring completion on frame 12.
    Tweens::Scale(box, 1.0f, 0.1f).SetDelay(0.1f).OnComplete(NoteCompletion());
    Frames(6);
    EXPECT_EQ(box.localScale(), glm::vec3(0.5f));
    Frames(3);
    EXPECT_GT(box.localScale().x, 0.5f);
    Frames(3);
    EXPECT_EQ(box.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{12});
}

// The delay ends after frame 60 with y still at the 4 set from outside. The tween then runs from
// there to 10.
TEST_F(TweenTest, NothingIsTouchedDuringTheDelay) {
    Tweens::LocalMoveY(box, 10.0f, 0.5f).SetDelay(1.0f);
    Frames(30);
    box.SetLocalPosition({0, 4, 0});  // moved by someone else before the tween starts
    Frames(30);
    EXPECT_EQ(box.localPosition().y, 4.0f);
    Seconds(0.5);
    EXPECT_EQ(box.localPosition().y, 10.0f);
}

// A loop count of -1 means endless. The completion count covers the whole tween, not each pass, so
// finite cases expect 1 and endless ones 0.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> xEveryQuarterSecond;  // linear 0 -> 1 over 0.5 s
    int completions;
};

class Loops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

// At an inner boundary Restart already shows the next pass: TwiceRestart reads 0 at 0.5 s, and 1
// only at the very end. With Yoyo an even number of passes finishes back at the start value, an
// odd number at the end value.
TEST_P(Loops, RepeatOrSwingBack) {
    const LoopCase& c = GetParam();
    Tweens::LocalMoveX(box, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete(NoteCompletion());
    std::vector<float> seen;
    for (size_t i = 0; i < c.xEveryQuarterSecond.size(); ++i) {
        // A quarter of a second, half of one pass.
        Frames(15);
        seen.push_back(box.localPosition().x);
    }
    ASSERT_EQ(seen.size(), c.xEveryQuarterSecond.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], c.xEveryQuarterSecond[i], 1e-4f) << "at " << i;
    EXPECT_EQ(static_cast<int>(completedAt.size()), c.completions);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Loops,
    testing::Values(LoopCase{"Once", 1, LoopType::Restart, {0.5f, 1, 1, 1}, 1},
                    LoopCase{"TwiceRestart", 2, LoopType::Restart, {0.5f, 0, 0.5f, 1, 1}, 1},
                    LoopCase{"TwiceYoyo", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0}, 1},
                    LoopCase{"ThriceYoyo", 3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}, 1},
                    LoopCase{
                        "EndlessYoyo", -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0}, 0},
                    LoopCase{"EndlessRestart", -1, LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f}, 0}),
    [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

// SetUpdate(true) puts a tween on real time, so a time scale of zero does not hold it. At scale
// 0.5, half a second of frames is only 0.25 s of game time, so the other tween is partway and
// needs another half second to finish.
TEST_F(TweenTest, RealTimeTweensRunWhileScaledOnesWaitAtTimeScaleZero) {
    GameObject& other = CreateGameObject("Other");
    Tweens::LocalMoveX(box, 1.0f, 0.5f).SetUpdate(true);
    Tweens::LocalMoveX(other.transform(), 1.0f, 0.5f);
    world->time().timeScale = 0.0;
    Seconds(0.5);
    EXPECT_EQ(box.localPosition().x, 1.0f);
    EXPECT_EQ(other.transform().localPosition().x, 0.0f);
    world->time().timeScale = 0.5;
    Seconds(0.5);
    EXPECT_GT(other.transform().localPosition().x, 0.0f);
    EXPECT_LT(other.transform().localPosition().x, 1.0f);
    Seconds(0.5);
    EXPECT_EQ(other.transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, KillStopsTheTargetsTweensOrCompletesThem) {
    GameObject& other = CreateGameObject("Other");
    Tweens::LocalMoveX(box, 1.0f, 1.0f).OnComplete(NoteCompletion());
    Tweens::Scale(box, 3.0f, 1.0f).SetDelay(2.0f).OnComplete(NoteCompletion());
    Tween kept = Tweens::LocalMoveX(other.transform(), 1.0f, 1.0f);
    Frames(30);
    float halfway = box.localPosition().x;
    // The count includes the scale tween still waiting in its delay. A plain kill leaves the value
    // where it is and calls nothing back.
    EXPECT_EQ(Tweens::Kill(box), 2);
    EXPECT_TRUE(kept.IsActive());
    Frames(60);
    EXPECT_EQ(box.localPosition().x, halfway);
    EXPECT_TRUE(completedAt.empty());

    Tweens::LocalMoveX(box, 5.0f, 1.0f).OnComplete(NoteCompletion());
    Tweens::Scale(box, 3.0f, 1.0f).SetDelay(2.0f).OnComplete(NoteCompletion());
    // An endless tween has no final value to jump to, so completing it only removes it. It still
    // counts among the three killed.
    Tweens::Rotate(box, {0, 90, 0}, 1.0f).SetLoops(-1);
    EXPECT_EQ(Tweens::Kill(box, true), 3);
    EXPECT_EQ(box.localPosition().x, 5.0f);
    EXPECT_EQ(box.localScale(), glm::vec3(3.0f));  // even before its delay ran out
    EXPECT_EQ(completedAt.size(), 2u);             // the endless turn just stops
    EXPECT_EQ(box.localEulerAngles(), glm::vec3(0.0f));
}

// The handle may outlive its tween. Its setters still return something that can be chained, but
// they change nothing, and the completing Kill at the end neither jumps to 2 nor calls back.
TEST_F(TweenTest, AKilledHandleIsInert) {
    Tween tween = Tweens::Scale(box, 2.0f, 1.0f);
    tween.Kill();
    tween.SetEase(Ease::InBack).SetLoops(3).OnComplete(NoteCompletion()).Kill(true);
    Frames(90);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(box.localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(completedAt.empty());
}

// Switching the object off after 10 frames does not pause or delay the tween: it still ends on
// frame 30.
TEST_F(TweenTest, AnInactiveObjectKeepsTweening) {
    Tweens::Scale(box, 2.0f, 0.5f).OnComplete(NoteCompletion());
    Frames(10);
    object.SetActive(false);
    Seconds(0.5);
    EXPECT_EQ(box.localScale(), glm::vec3(2.0f));
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{30});
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensWithoutCallingBack) {
    Tweens::Scale(box, 2.0f, 0.1f).OnComplete(NoteCompletion());
    Frames(3);
    Destroy(object);  // destroyed this frame: the completion would have come later
    Frames(30);
    EXPECT_TRUE(completedAt.empty());
    EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0);
}

// Frame 6 is both the completion frame and the first frame after Destroy, and the destruction
// takes precedence.
TEST_F(TweenTest, AnObjectDestroyedOnItsLastFrameIsNotCalledBack) {
    Tweens::Scale(box, 2.0f, 0.1f).OnComplete(NoteCompletion());
    Frames(5);
    Destroy(object);
    Frames(1);  // the sixth frame would complete the tween, but the object is on its way out
    EXPECT_TRUE(completedAt.empty());
}

// Angles are in degrees. The quarter point tells the directions apart, since both ways round end
// at the same angle.
struct TurnCase {
    const char* name;
    glm::vec3 from;
    glm::vec3 to;
    RotateMode mode;
    float zAtQuarter;  // linear, a quarter of the way through
};

// How far apart two angles are, the short way round.
float AngleGap(float a, float b) {
    // For 350 and 10 the difference is 340, and the shorter way round is 360 - 340 = 20. This lets
    // 359.999 and 0 count as nearly equal.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

class Turns : public TweenTest, public testing::WithParamInterface<TurnCase> {};

// A start of -40 is held as 320. Fast then turns 80 forwards and is at 320 + 20 = 340 after a
// quarter, while Beyond360 goes from 320 down to 40, a turn of -280, and is at 250. A Fast turn to
// 720 does not move at all, as 720 and 0 are the same direction.
TEST_P(Turns, FastTakesTheShortWayRound) {
    const TurnCase& c = GetParam();
    box.SetLocalEulerAngles(c.from);
    Tweens::Rotate(box, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_LT(AngleGap(box.localEulerAngles().z, c.zAtQuarter), 1e-2f) << box.localEulerAngles().z;
    Seconds(0.75);
    EXPECT_LT(AngleGap(box.localEulerAngles().z, c.to.z), 1e-2f) << box.localEulerAngles().z;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Turns,
    testing::Values(TurnCase{"FastThroughZero", {0, 0, -40}, {0, 0, 40}, RotateMode::Fast, 340},
                    TurnCase{"FullTheLongWay", {0, 0, -40}, {0, 0, 40}, RotateMode::Beyond360, 250},
                    TurnCase{"FastAcrossTheWrap", {0, 0, 350}, {0, 0, 10}, RotateMode::Fast, 355},
                    TurnCase{"FullTwice", {0, 0, 0}, {0, 0, 720}, RotateMode::Beyond360, 180},
                    TurnCase{"FastNeverBeyond360", {0, 0, 0}, {0, 0, 720}, RotateMode::Fast, 0}),
    [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST_F(TweenTest, AFastCounterSwingEndsAtItsTarget) {
    // The swinging counter: from -40 to 40 twice, bouncing, then set upright.
    box.SetLocalEulerAngles({0, 0, -40});
    // Two passes of 0.3 s end after 0.6 s. The callback sees the final angle already written, and
    // the upright angle it sets must survive, so the tween may not write again after calling back.
    Tweens::Rotate(box, {0, 0, 40}, 0.3f).SetEase(Ease::InOutBounce).SetLoops(2).OnComplete([this] {
        EXPECT_NEAR(box.localEulerAngles().z, 40.0f, 1e-3f);
        box.SetLocalEulerAngles({0, 0, 0});
    });
    Seconds(0.6);
    EXPECT_EQ(box.localEulerAngles(), glm::vec3(0.0f));
}

// The callback adds one tween and kills another while the system is in the middle of a frame, so
// its list of tweens must stand being changed during the update. The new tween starts moving on
// frame 7 and ends on frame 12.
TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    GameObject& other = CreateGameObject("Other");
    Tweens::LocalMoveX(box, 1.0f, 0.1f).OnComplete([&] {
        Tweens::LocalMoveX(box, 0.0f, 0.1f).OnComplete(NoteCompletion());
        Tweens::Kill(other.transform());
    });
    Tweens::Scale(other.transform(), 2.0f, 1.0f);
    Seconds(0.1);
    EXPECT_EQ(box.localPosition().x, 1.0f);
    // Only the tween started by the callback is left: the first has finished and the scale was
    // killed.
    EXPECT_EQ(TweenSystem::Current().ActiveCount(), 1);
    Seconds(0.1);
    EXPECT_EQ(box.localPosition().x, 0.0f);
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{12});
}

// With no length there is no share of time to divide out, so the end value is written on the first
// frame. An endless loop of zero length also ends there; otherwise it would never get through its
// passes.
TEST_F(TweenTest, ZeroLengthTweensEndOnTheirFirstFrame) {
    Tweens::LocalMoveZ(box, 3.0f, 0.0f).OnComplete(NoteCompletion());
    Tweens::ScaleY(box, 2.0f, 0.0f).SetLoops(-1);
    Frames(1);
    EXPECT_EQ(box.localPosition().z, 3.0f);
    EXPECT_EQ(box.localScale(), glm::vec3(1, 2, 1));
    EXPECT_EQ(completedAt, std::vector<std::uint64_t>{1});
    EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0);
}

// Tweens of the UI: anchored positions, colours and alpha of graphics and groups.
class UiTweenTest : public testing_support::UiTest {};

TEST_F(UiTweenTest, AnimatesRectsGraphicsAndGroups) {
    Image& image = CreatePanel("Flash", root, {1, 1, 1, 0});
    RectTransform& rect = RequireRect(image);
    CanvasGroup& group = image.gameObject().AddComponent<CanvasGroup>();
    Tweens::AnchorPos(rect, {100, -50}, 0.5f);
    Tweens::Color(image, {1, 0, 0, 0.5f}, 0.5f);
    // Finishes at 0.25 s, so the check at 0.5 s also shows that the end value stays.
    Tweens::Fade(group, 0.0f, 0.25f);
    Seconds(0.5);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(100, -50));
    EXPECT_EQ(image.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(group.alpha, 0.0f);
    Tweens::Fade(image, 1.0f, 0.5f).SetEase(Ease::InBounce);
    // The delay keeps the two fades from writing alpha at once. At 0.5 s the first has just
    // reached 1 and the second, though its delay is over, has not moved yet.
    Tweens::Fade(image, 0.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::OutBack);
    Seconds(0.5);
    EXPECT_EQ(image.alpha(), 1.0f);
    EXPECT_EQ(image.color.r, 1.0f);  // a fade leaves the colour alone
    Seconds(0.5);
    EXPECT_EQ(image.alpha(), 0.0f);
}

TEST_F(UiTweenTest, APressAnimationStartedByAClickActsTwelveFramesLater) {
    Button& button = CreateButton("Play", root, "Play");
    std::vector<std::uint64_t> actedAt;
    button.onClick.AddListener([&] {
        // Blocks further clicks until the animation ends. Without it the second tap would start
        // another pair of tweens and add a second entry to actedAt.
        button.interactable = false;
        Tweens::Scale(button.transform(), 0.5f, 0.1f);
        Tweens::Scale(button.transform(), 1.0f, 0.1f).SetDelay(0.1f).OnComplete([&] {
            button.interactable = true;
            actedAt.push_back(Frame());
        });
    });
    Tap(CentreOf("Play"));
    // Tweens started by the click first move on the following frame, then take 6 frames down and 6
    // back up, hence clickedAt + 12.
    const std::uint64_t clickedAt = Frame();
    Tap(CentreOf("Play"));  // ignored while it animates
    Seconds(0.5);
    EXPECT_EQ(actedAt, std::vector<std::uint64_t>{clickedAt + 12});
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1.0f));
}

// A tween belongs to the exact thing it was made on: the fade to the Image, the scale to its
// Transform. Killing by one of them does not reach the other, so code that wants both stopped must
// name both.
TEST_F(UiTweenTest, KillByTargetLeavesOtherTargetsOfTheSameObjectAlone) {
    Image& image = CreatePanel("Panel", root);
    Tweens::Fade(image, 0.0f, 1.0f);
    Tweens::Scale(image.transform(), 2.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(image.gameObject()), 0);  // nothing was made on the object itself
    EXPECT_EQ(Tweens::Kill(image), 1);
    EXPECT_EQ(TweenSystem::Current().ActiveCount(), 1);
}

}  // namespace
