/*
 * Drives the UI demo scene with pointer and text input and reads the outcome from its status line.
 * The fixture registers and loads the scene and runs one frame. The tests then find controls by
 * name, send input at their screen position and run frames before looking at the status. A
 * parameterised suite on the same fixture resizes the screen and checks that the main controls
 * stay inside it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/scenes.h"
#include "content/scenes/ui_demo_scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace {
using namespace engine;

class UiDemoSceneTest : public testing_support::WorldTest {
protected:
    UiDemoSceneTest() {
        content::RegisterScenes(*world);
        world->TraceNames({"DemoStatus"});
        world->LoadSceneNow(content::kUiDemoScene);
        Frames(1);
    }

    void Tap(const std::string& name) {
        glm::vec2 at = Centre(name);
        // Press and release go in with no frame between them, so a tap has to register within a
        // single frame.
        pointer.Press(at);
        pointer.Release(at);
        Frames(1);
    }
    glm::vec2 Centre(const std::string& name) {
        auto rect = UI::ScreenRectOf(name);
        // A missing control fails the test here and yields (-1, -1), so the empty optional is not
        // read. ASSERT would not compile in a function that returns a value.
        EXPECT_TRUE(rect.has_value()) << name;
        return rect ? rect->center() : glm::vec2(-1);
    }
    std::string Status() { return world->Find("DemoStatus")->GetComponent<Text>()->text(); }

    PointerInput& pointer = world->GetSubsystem<PointerInput>();
};

TEST_F(UiDemoSceneTest, IsRegisteredUnderItsBuildIndex) {
    EXPECT_EQ(world->activeSceneIndex(), content::kUiDemoBuildIndex);
    EXPECT_EQ(world->activeSceneName(), "UiDemo");
}

TEST_F(UiDemoSceneTest, EveryControlAnswersATapByName) {
    Tap("DemoButton");
    EXPECT_EQ(Status(), "Button tapped 1 time");
    Tap("DemoToggle");
    EXPECT_EQ(Status(), "Toggle on");
    Tap("Row03");
    EXPECT_EQ(Status(), "Row 3 picked");

    Tap("DemoInput");
    world->GetSubsystem<TextInput>().Type("Zo\xC3\xAB the very long name");
    Frames(1);
    world->GetSubsystem<TextInput>().PressKey(TextInput::Key::Return);
    Frames(1);
    // The limit counts characters, not bytes: C3 AB is one letter, so the kept name is thirteen
    // bytes long.
    EXPECT_EQ(Status(), "Hello, Zo\xC3\xAB the very");  // twelve characters

    glm::vec2 slider = Centre("DemoSlider");
    // The centre lies at 240 of 480, and 120 more makes 360, which is 0.75.
    pointer.Press(slider + glm::vec2(120, 0));  // three quarters along its 480 reference pixels
    Frames(1);
    pointer.Release(slider + glm::vec2(120, 0));
    Frames(1);
    EXPECT_EQ(Status(), "Slider 0.75");
    EXPECT_EQ(world->trace().EventsNamed("text").back()["text"], "Slider 0.75");
}

TEST_F(UiDemoSceneTest, TheListScrollsToItsLastRow) {
    glm::vec2 list = Centre("DemoList");
    pointer.Press(list);
    Frames(1);
    // Ten moves of 60, a frame each, end at 600, where the release lands too, so letting go adds
    // no jump.
    for (int i = 1; i <= 10; ++i) {
        pointer.Move(list + glm::vec2(0, 60.0f * i));
        Frames(1);
    }
    pointer.Release(list + glm::vec2(0, 600));
    Seconds(2);
    Tap("Row12");
    EXPECT_EQ(Status(), "Row 12 picked");
}

class UiDemoScreens : public UiDemoSceneTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(UiDemoScreens, KeepsEveryControlOnScreen) {
    Screen::SetSize(GetParam().x, GetParam().y);
    Frames(1);
    for (const char* name : {"Title", "DemoStatus", "DemoButton", "DemoToggle", "DemoInput",
                             "DemoSlider", "DemoList"}) {
        auto rect = UI::ScreenRectOf(name);
        ASSERT_TRUE(rect.has_value()) << name;
        EXPECT_GE(rect->x, 0) << name;
        EXPECT_GE(rect->y, 0) << name;
        EXPECT_LE(rect->x + rect->width, GetParam().x) << name;
        EXPECT_LE(rect->y + rect->height, GetParam().y) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UiDemoScreens,
                         testing::Values(glm::ivec2(720, 1280), glm::ivec2(1080, 2400),
                                         glm::ivec2(1536, 2048)));

}  // namespace
