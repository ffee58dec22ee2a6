#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "content/scenes/scenes.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/ui_system.h"
#include "window/window_fixture.h"

namespace {
using namespace engine;
using window_testing::Picture;

// The main scene in a window, with the shop opened from the menu's cart button.
class ShopWindow : public window_testing::WindowTest {
protected:
    ShopWindow() {
        content::RegisterScenes(*world);
        world->LoadSceneNow("MainScene");
        Frames(30);
        Tap("ShopButton");
        Frames(60);  // the press, then the shop grown in
    }
    void Tap(const std::string& name) {
        std::optional<Rect> rect = UI::ScreenRectOf(name);
        ASSERT_TRUE(rect) << "no " << name;
        auto& pointer = world->GetSubsystem<PointerInput>();
        pointer.Press(rect->center());
        Frames(1);
        pointer.Release(rect->center());
        Frames(1);
    }
    // How many pixels inside `area` (screen pixels, origin bottom left) differ between the
    // pictures by more than a faint shade.
    static int Changed(const Picture& a, const Picture& b, const Rect& area) {
        int changed = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const int row = a.height - 1 - y;
                changed += glm::length(a.At(x, row) - b.At(x, row)) > 0.1f;
            }
        }
        return changed;
    }
};

TEST_F(ShopWindow, ThePreviewTurnsInsideThePanelWhileTheTilesStayPut) {
    std::optional<Rect> preview = UI::ScreenRectOf("PreviewImage");
    std::optional<Rect> tiles = UI::ScreenRectOf("SkinsView");
    ASSERT_TRUE(preview && tiles);
    Picture before = Screenshot("shop-before.png");
    Frames(30);
    Picture after = Screenshot("shop-after.png");
    EXPECT_GT(Changed(before, after, *preview), 2000) << "the model turned on its stand";
    EXPECT_EQ(Changed(before, after, *tiles), 0);

    // The figure itself, not just the frame behind it: a spread of colours.
    Picture only;
    only.width = static_cast<int>(preview->width);
    only.height = static_cast<int>(preview->height);
    for (int y = 0; y < only.height; ++y) {
        for (int x = 0; x < only.width; ++x) {
            glm::vec3 c = after.At(static_cast<int>(preview->x) + x,
                                   after.height - 1 - (static_cast<int>(preview->y) + y));
            for (int k = 0; k < 3; ++k)
                only.rgb.push_back(static_cast<unsigned char>(std::lround(c[k] * 255.0f)));
        }
    }
    EXPECT_GT(only.DistinctColours(), 500u);
}

}  // namespace
