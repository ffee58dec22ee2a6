/*
 * Steps a world at 60 frames a second and compares transforms and alphas with values worked out by
 * hand, so the frame counts are part of what is checked. Animations start either from a static
 * DoAnimation call on an object under `root` or from a component when its object is shown. A
 * component that needs its fields set first goes on an inactive object, which is then activated.
 */
#include <gtest/gtest.h>

#include "frontend/animate_content.h"
#include "frontend/do_animation.h"
#include "frontend/frontend_fixture.h"
#include "frontend/test.h"
#include "frontend/ui_aniamate.h"

namespace {
using namespace engine;

using AnimationTest = testing_support::FrontendTest;

TEST_F(AnimationTest, ATitleBobsTenUpAndStartsOverEverySecond) {
    RectTransform& title = CreateUiObject("Title", root);
    title.transform().SetLocalPosition({0, 200, 0});
    game::DoAnimation::AnimateTitle(title.transform());
    float highest = 200;
    // Stops one frame short of the full second, so the loop has not wrapped yet. The peak is
    // therefore approached rather than hit, hence the tolerance on 210.
    for (int frame = 0; frame < 59; ++frame) {
        Frames(1);
        highest = std::max(highest, title.transform().localPosition().y);
    }
    EXPECT_NEAR(highest, 210.0f, 0.05f);
    // Frame 61 is 1/60 s into the second cycle. A linear rise of 10 would already stand at about
    // 200.17, so the 200.1 limit also checks that the bob eases in.
    Frames(2);  // into the next loop: back near the start
    EXPECT_LT(title.transform().localPosition().y, 200.1f);
    Frames(29);  // 1.5 s in
    EXPECT_NEAR(title.transform().localPosition().y, 205.0f, 0.01f) << "half way, eased in and out";
}

TEST_F(AnimationTest, ACounterSwingsTwiceAndEndsUpright) {
    RectTransform& counter = CreateUiObject("Counter", root);
    game::DoAnimation::AnimateCountTime(counter.transform());
    // The tilt is set by the call itself, before a frame runs. Euler angles read back in 0 to 360,
    // so 320 is a lean of -40 degrees.
    EXPECT_NEAR(counter.transform().localEulerAngles().z, 320.0f, 0.01f);
    // Still tilted one frame before the end; together with the exact zero after the next frame
    // this pins the length to 36 frames.
    Frames(35);
    EXPECT_NE(counter.transform().localRotation(), quat(1, 0, 0, 0));
    Frames(1);  // 0.6 s: two swings of 0.3 s
    EXPECT_EQ(counter.transform().localEulerAngles(), vec3(0));
}

TEST_F(AnimationTest, ATransitionImageFlashesThenHidesItsObject) {
    Image& flash = CreatePanel("Flash", root);
    flash.SetAlpha(0);
    game::DoAnimation::AnimateTransitionImage(flash);
    // Half a second up to opaque and half a second back. The object must stay active at the peak
    // and be inactive once frame 60 has run.
    Frames(30);
    EXPECT_NEAR(flash.alpha(), 1.0f, 1e-5f);
    EXPECT_TRUE(flash.gameObject().activeSelf());
    Frames(30);
    EXPECT_NEAR(flash.alpha(), 0.0f, 1e-5f);
    EXPECT_FALSE(flash.gameObject().activeSelf());
}

TEST_F(AnimationTest, AnimatedContentGrowsFromNothingEachTimeItIsShown) {
    RectTransform& panel = CreateUiObject("Panel", root);
    auto& content = panel.gameObject().AddComponent<game::AnimateContent>();
    // The object is already active, so adding the component counts as a showing and the scale is
    // zero before any frame.
    EXPECT_EQ(panel.transform().localScale(), vec3(0));
    Frames(30);
    EXPECT_EQ(panel.transform().localScale(), vec3(1));
    // A pop-up's shrink leaves it small; the next showing starts from nothing again.
    panel.transform().SetLocalScale(vec3(0.2f));
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    EXPECT_EQ(panel.transform().localScale(), vec3(0));
    Frames(30);
    bool closed = false;
    content.Close([&] { closed = true; });
    // Closing takes 12 frames, 0.2 s: a linear shrink from 1 is at 0.5 after six, and the callback
    // has run after twelve.
    Frames(6);
    EXPECT_NEAR(panel.transform().localScale().x, 0.5f, 1e-5f) << "closing is linear";
    Frames(6);
    EXPECT_TRUE(closed);
    EXPECT_EQ(panel.transform().localScale(), vec3(0));
}

// It is a manager like the others: one instance at a time, a second one destroys its own object,
// and one set to survive loads takes its whole panel through them.
TEST_F(AnimationTest, AnimatedContentRegistersAsTheOneInstance) {
    world->scenes().Register("Next", 0, [] {});
    RectTransform& first = CreateUiObject("First", root);
    // Kept inactive until `isDestroyOnLoad` is set, so the flag is in place when activation
    // registers the instance.
    first.gameObject().SetActive(false);
    auto& registered = first.gameObject().AddComponent<game::AnimateContent>();
    registered.isDestroyOnLoad = false;
    first.gameObject().SetActive(true);
    // Held as a Ref because the object is about to be destroyed: the Ref then tests false, where a
    // plain reference would dangle.
    Ref<GameObject> second = CreateUiObject("Second", root).gameObject();
    second->AddComponent<game::AnimateContent>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(game::AnimateContent::Instance.get(), &registered);
    Ref<GameObject> kept = first.gameObject();
    world->LoadScene("Next");
    // The requested load is carried out during the next frame, so the survivors can only be
    // checked after it.
    Frames(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(game::AnimateContent::Instance.get(), &registered);
}

TEST_F(AnimationTest, UiAnimateMovesAndScalesInAfterTheirDelays) {
    RectTransform& badge = CreateUiObject("Badge", root);
    badge.gameObject().SetActive(false);
    auto& animate = badge.gameObject().AddComponent<game::UIAniamate>();
    animate.isMove = true;
    animate.moveFromX = -300;
    animate.moveToX = 0;
    animate.moveFromY = 50;
    animate.moveToY = 150;
    animate.moveTime = 0.5f;
    animate.moveDelay = 0.25f;
    animate.isScale = true;
    animate.scaleFrom = 0.5f;
    animate.scaleTo = 2;
    animate.scaleTime = 1;
    animate.scaleEase = Ease::Linear;
    badge.gameObject().SetActive(true);
    EXPECT_EQ(badge.transform().localPosition(), vec3(-300, 50, 0));
    EXPECT_EQ(badge.transform().localScale(), vec3(0.5f));
    // 15 frames are exactly the 0.25 s move delay, during which the element already sits at its
    // from position.
    Frames(15);
    EXPECT_EQ(badge.transform().localPosition(), vec3(-300, 50, 0)) << "still waiting";
    // Frame 45 is 0.75 s in: the move has used its 0.25 s delay and 0.5 s run. The scale had no
    // delay, so it stands at 0.5 + 0.75 * 1.5 = 1.625.
    Frames(30);
    EXPECT_EQ(badge.transform().localPosition(), vec3(0, 150, 0));
    EXPECT_NEAR(badge.transform().localScale().x, 1.625f, 1e-5f) << "three quarters of the way";
    Frames(15);
    EXPECT_EQ(badge.transform().localScale(), vec3(2));
}

TEST_F(AnimationTest, TheTurningStandTurnsAHundredDegreesASecondOfGameTime) {
    GameObject& stand = CreateGameObject("Stand");
    stand.AddComponent<game::test>();
    // Heading in degrees, zero when facing +z. atan2 wraps at 180 either way, so the test keeps
    // its total turn at -120.
    auto yaw = [&] {
        vec3 f = stand.transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    Frames(1);  // started: the first step turns at once
    EXPECT_NEAR(yaw(), -10.0f, 1e-3f);
    // 60 frames are one second and add 100 degrees to the first step's 10.
    Frames(60);
    EXPECT_NEAR(yaw(), -110.0f, 1e-3f);
    // Frames go on running at time scale 0, but no game time passes, so the heading must hold.
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_NEAR(yaw(), -110.0f, 1e-3f);
    Time::SetTimeScale(1);
    // Six frames are 0.1 s of game time, worth ten degrees more; the paused second is not made up.
    Frames(6);
    EXPECT_NEAR(yaw(), -120.0f, 1e-3f);
}

}  // namespace
