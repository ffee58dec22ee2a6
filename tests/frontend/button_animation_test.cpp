/*
 * Follows a click on a front-end button: the button locks, a press animation of 12 frames plays in
 * game time, and at its end the action runs and the button unlocks. On top of that come a button
 * that loads a scene and one that builds a panel from a template, then reuses it for as long as it
 * exists. The tests count frames at 60 a second, so they can name the frame on which an action
 * happens.
 */
#include <gtest/gtest.h>

#include "frontend/button_animation.h"
#include "frontend/frontend_fixture.h"
#include "frontend/goto_scene.h"
#include "frontend/i_pop_up.h"
#include "frontend/no_ads.h"
#include "frontend/pop_up.h"
#include "frontend/show_ui_panel.h"
#include "platform/runtime/world.h"

namespace {
using namespace engine;

// Counts its actions; the base still re-enables the button.
class CountingButton : public game::ButtonAnimation {
public:
    int actions = 0;
    void DoAction() override {
        ButtonAnimation::DoAction();
        ++actions;
    }
};

class ButtonAnimationTest : public testing_support::FrontendTest {
protected:
    // The button is made in the initialiser list because the member is a reference; the component
    // can then be added to it in the body.
    ButtonAnimationTest() : button(MakeButton("Play")) {
        animation = &button.gameObject().AddComponent<CountingButton>();
    }
    // Hits the spot where MakeButton puts a button that is given no position.
    void Click() { Tap({360, 640}); }

    Button& button;
    CountingButton* animation;
};

TEST_F(ButtonAnimationTest, TwoClicksWithinThePressRunTheActionOnceAtTwoTenthsOfASecond) {
    Click();
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(Sounds("click"), 1);
    Frames(5);
    Click();  // while the press plays: ignored
    // The second tap takes a frame of its own, so this ends at 5 + 1 + 5 = 11, one frame short of
    // the action.
    Frames(5);
    EXPECT_EQ(animation->actions, 0);
    EXPECT_LT(button.transform().localScale().x, 1.0f);
    Frames(1);  // 12 frames, 0.2 s, after the first click
    EXPECT_EQ(animation->actions, 1);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(button.transform().localScale(), vec3(1.0f));
    // Half a second more without another action shows that the second click was dropped, not
    // queued.
    Frames(30);
    EXPECT_EQ(animation->actions, 1);
    EXPECT_EQ(Sounds("click"), 1);
    Click();
    Frames(12);
    EXPECT_EQ(animation->actions, 2) << "enabled again, it clicks again";
}

TEST_F(ButtonAnimationTest, ThePressHalvesTheButtonThenBringsItBack) {
    Click();
    // Frame 6 of 12 is the turning point at half size; three frames later the button is already
    // growing back.
    Frames(6);
    EXPECT_NEAR(button.transform().localScale().x, 0.5f, 1e-6f);
    Frames(3);
    EXPECT_GT(button.transform().localScale().x, 0.5f);
    EXPECT_LT(button.transform().localScale().x, 1.0f);
}

TEST_F(ButtonAnimationTest, WhileGameTimeStandsStillTheActionWaits) {
    Time::SetTimeScale(0);
    Click();
    Frames(60);
    EXPECT_EQ(animation->actions, 0);
    EXPECT_FALSE(button.interactable);
    Time::SetTimeScale(1);
    // The 60 frames at time scale 0 added nothing to the press, so its 12 frames are still to
    // come: no action after 11, one after the next.
    Frames(11);
    EXPECT_EQ(animation->actions, 0);
    Frames(1);
    EXPECT_EQ(animation->actions, 1);
}

TEST_F(ButtonAnimationTest, TheNoAdsButtonOnlyAnimatesAndEnablesItselfAgain) {
    Button& noAds = MakeButton("NoAds", {360, 300});
    noAds.gameObject().AddComponent<game::NoAds>();
    Tap({360, 300});
    EXPECT_FALSE(noAds.interactable);
    // Once the press is over the button must be usable again, though this component is not the
    // counting one used above.
    Frames(12);
    EXPECT_TRUE(noAds.interactable);
    EXPECT_EQ(Sounds("click"), 1);
}

struct SceneCase {
    game::SceneName scene;
    bool clicks;  // the sound and the press
    bool loads;
};

class GotoSceneTest : public testing_support::FrontendTest,
                      public testing::WithParamInterface<SceneCase> {};

TEST_P(GotoSceneTest, LoadsItsSceneUnlessItIsTheActiveOne) {
    int builds = 0;
    // Both scenes share one counter, so an unwanted rebuild of the active scene would show up as
    // well.
    world->scenes().Register("LoadScene", 1, [&] { ++builds; });
    world->scenes().Register("MainScene", 2, [&] { ++builds; });
    world->LoadSceneNow("MainScene");
    // LoadSceneNow has just built MainScene once; from here on the count covers the tap alone.
    builds = 0;
    // The canvas and the sound manager went with the load: these live in the scene.
    MakeSoundManager();
    Canvas& canvas = CreateCanvas("SceneCanvas");
    Button& button = CreateButton("Go", RequireRect(canvas), "Go");
    Place(button, {360, 640}, {200, 100});
    auto& go = button.gameObject().AddComponent<game::GotoScene>();
    go.scene = GetParam().scene;
    Tap({360, 640});
    // A press locks the button at once, so it stays interactable just where no click is expected.
    EXPECT_EQ(button.interactable, !GetParam().clicks);
    EXPECT_EQ(Sounds("click"), GetParam().clicks ? 1 : 0) << "the active scene's button is silent";
    // These 12 frames finish the press, whose action merely requests the load; the scene changes
    // on frame 13.
    Frames(12);
    EXPECT_EQ(world->activeSceneName(), "MainScene") << "the load waits for the next frame";
    Frames(1);
    EXPECT_EQ(builds, GetParam().loads ? 1 : 0);
    EXPECT_EQ(world->activeSceneName(),
              GetParam().loads ? ToString(GetParam().scene) : "MainScene");
}

INSTANTIATE_TEST_SUITE_P(Scenes, GotoSceneTest,
                         testing::Values(SceneCase{game::SceneName::MainScene, false, false},
                                         SceneCase{game::SceneName::LoadScene, true, true},
                                         // Names no scene: the button clicks, nothing loads.
                                         SceneCase{game::SceneName::None, true, false}));

TEST_F(GotoSceneTest, AClickOnTheActiveScenesButtonMakesNoSoundAndNoPress) {
    world->scenes().Register("MainScene", 2, [] {});
    world->LoadSceneNow("MainScene");
    MakeSoundManager();
    Canvas& canvas = CreateCanvas("SceneCanvas");
    Button& button = CreateButton("Go", RequireRect(canvas), "Go");
    Place(button, {360, 640}, {200, 100});
    button.gameObject().AddComponent<game::GotoScene>().scene = game::SceneName::MainScene;
    Tap({360, 640});
    // Three frames into a press the button would be smaller and a tween would be running, so the
    // checks below would catch one.
    Frames(3);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(button.transform().localScale(), vec3(1.0f));
    EXPECT_EQ(RunningTweens(), 0);
    EXPECT_EQ(Sounds("click"), 0);
}

TEST_F(GotoSceneTest, APopUpsYesStartsTheMainSceneAgain) {
    int builds = 0;
    world->scenes().Register("MainScene", 2, [&] { ++builds; });
    // btnYes is called directly, so there is no press to wait out and one frame is enough for the
    // load.
    CreateUiObject("Popup", root).gameObject().AddComponent<game::PopUp>().btnYes();
    Frames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(world->activeSceneName(), "MainScene");
}

// A panel that closes like a pop-up, made from a template each time one is needed.
class ShowUIPanelTest : public testing_support::FrontendTest {
protected:
    ShowUIPanelTest() : button(MakeButton("Open", {360, 200})) {
        opener = &button.gameObject().AddComponent<game::ShowUIPanel>();
        opener->UIContainer = root.gameObject();
        opener->panel = ObjectTemplate("Popup", []() -> GameObject& {
            RectTransform& rect = CreateUiObject("Popup");
            rect.sizeDelta = {300, 300};
            ++made;
            rect.gameObject().AddComponent<game::IPopUp>();
            return rect.gameObject();
        });
        // Reset after the template is set up, so that the count begins with the test's own clicks.
        made = 0;
    }
    // Waits out the whole press, so the panel is there and shown when this returns.
    void Open() {
        Tap({360, 200});
        Frames(12);
    }
    // Needs an existing panel: currPanel is empty until the first press ends, and again once the
    // panel has been destroyed.
    game::IPopUp& PopUp() { return *opener->currPanel->GetComponent<game::IPopUp>(); }

    // Static so that the builder, which captures nothing, can reach it. It outlives a single test,
    // which is why the constructor sets it to 0.
    static inline int made = 0;
    Button& button;
    game::ShowUIPanel* opener;
};

TEST_F(ShowUIPanelTest, MakesItsPanelOnceUnderTheContainerWhenThePressEnds) {
    Tap({360, 200});
    Frames(11);
    EXPECT_FALSE(opener->currPanel);
    Frames(1);
    ASSERT_TRUE(opener->currPanel);
    EXPECT_EQ(opener->currPanel->transform().parent(), &root.transform());
    // A click while the panel exists must not run the builder again, hence a count of 1 after two
    // clicks.
    Open();
    EXPECT_EQ(made, 1);
}

TEST_F(ShowUIPanelTest, APanelHiddenByCloseStaysShrunkUntilShownAgainWhole) {
    Open();
    Ref<GameObject> first = opener->currPanel;
    PopUp().Close();
    // One sound for the tap that opened the panel and one for Close.
    EXPECT_EQ(Sounds("click"), 2);
    Frames(12);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NEAR(first->transform().localScale().x, 0.2f, 1e-6f);
    // A further half second shows that nothing goes on changing the scale of the hidden panel.
    Frames(30);
    EXPECT_NEAR(first->transform().localScale().x, 0.2f, 1e-6f);
    Open();
    EXPECT_EQ(opener->currPanel, first);
    EXPECT_TRUE(first->activeSelf());
    // The same object comes back, so showing it has to undo the shrink; otherwise it would appear
    // at a fifth of its size.
    EXPECT_EQ(first->transform().localScale(), vec3(1.0f));
    EXPECT_EQ(made, 1);
}

TEST_F(ShowUIPanelTest, APanelGoneByDestroyIsMadeAnewOnTheNextClick) {
    Open();
    Ref<GameObject> first = opener->currPanel;
    PopUp().Destroy();
    Frames(12);
    // The Ref turning false means the object was destroyed, where Close would have left it
    // inactive.
    EXPECT_FALSE(first);
    Open();
    ASSERT_TRUE(opener->currPanel);
    // A new object and a second run of the builder: the opener must not hold on to the destroyed
    // panel.
    EXPECT_FALSE(opener->currPanel == first);
    EXPECT_EQ(made, 2);
}

}  // namespace
