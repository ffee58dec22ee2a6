#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/input/pointer_input.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"
#include "support/world_fixture.h"

namespace testing_support {

// A world with one screen canvas on the 720 × 1280 reference screen and pointer helpers that
// each run one frame.
class UiTest : public WorldTest {
protected:
    engine::Canvas& canvas = engine::CreateCanvas("Canvas");
    engine::RectTransform& root = engine::RequireRect(canvas);
    engine::PointerInput& pointer = world->GetSubsystem<engine::PointerInput>();

    // Puts an element's centre at a point of the canvas (reference pixels from its lower left).
    static engine::RectTransform& Place(engine::Component& element, glm::vec2 centre,
                                        glm::vec2 size) {
        engine::RectTransform& rect = engine::RequireRect(element);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(centre);
        return rect;
    }

    void Press(glm::vec2 at) {
        pointer.Press(at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        pointer.Move(at);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        pointer.Release(at);
        Frames(1);
    }
    void Tap(glm::vec2 at) {
        pointer.Press(at);
        pointer.Release(at);
        Frames(1);
    }
    // Presses, moves in even steps of one frame each, and releases at the end.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }
    // The screen centre of the topmost active element with the name.
    glm::vec2 CentreOf(const std::string& name) {
        std::optional<engine::Rect> rect = engine::UI::ScreenRectOf(name);
        EXPECT_TRUE(rect.has_value()) << "no active UI element named " << name;
        return rect ? rect->center() : glm::vec2(-1.0f);
    }
};

// Rects compare with a little slack for float layout maths.
inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected,
                           float slack = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, slack);
    EXPECT_NEAR(actual.y, expected.y, slack);
    EXPECT_NEAR(actual.width, expected.width, slack);
    EXPECT_NEAR(actual.height, expected.height, slack);
}

}  // namespace testing_support
