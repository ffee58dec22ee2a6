/*
 * Checks how queued pointer input becomes OnPointerDown, OnPointerDrag and OnPointerUp calls on
 * the collider under the pointer. Tests queue presses, moves and releases, then run frames, and
 * PointerLog components write what they heard, with the frame number, into the fixture's log. The
 * target is chosen at the press and keeps the gesture until release, unless a capture takes the
 * gesture first. The parameterised part checks which collider is picked for a given screen point
 * and scene.
 */
#include <gtest/gtest.h>

#include "platform/input/pointer_input.h"
#include "platform/input/pointer_pick.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;
using Log = std::vector<std::string>;

constexpr glm::vec2 kCentre{360, 640};  // the middle of the 720 x 1280 reference screen
// From here the view ray misses the fixture's button.
constexpr glm::vec2 kCorner{20, 20};

class PointerLog : public Component {
public:
    explicit PointerLog(Log* log) : log_(log) {}
    void OnPointerDown() override { Note("Down"); }
    void OnPointerDrag() override { Note("Drag"); }
    void OnPointerUp() override { Note("Up"); }

private:
    // Produces entries such as "button:Down@1": object name, call and frame. The name is read at
    // the time of the call, so two loggers on one object write identical entries.
    void Note(const char* what) {
        log_->push_back(gameObject().name + ":" + what + "@" +
                        std::to_string(World::Current().time().frameCount));
    }
    Log* log_;
};

// Takes every gesture that starts while `take` is set, as the UI does with presses on its widgets.
class CaptureDouble : public PointerCapture {
public:
    bool take = true;
    bool HandlePointer(const PointerInput& pointer) override {
        // Ownership is settled at the press alone, so changing take in mid-gesture has no effect
        // until the next press.
        if (pointer.pressedThisFrame())
            owns_ = take;
        // Read before the release clears it, so the frame with the release still counts as owned.
        // A press and release within one frame also returns the value of take.
        bool owned = owns_;
        if (pointer.releasedThisFrame())
            owns_ = false;
        return owned;
    }

private:
    bool owns_ = false;
};

// A main camera at the origin looking along +z, and a box 10 units ahead of it.
class PointerPick : public testing_support::WorldTest {
protected:
    PointerPick() {
        cameraObject = &CreateGameObject("camera");
        // The tag is what makes this the camera used for picking; a case below removes it and
        // nothing is picked.
        cameraObject->tag = "MainCamera";
        camera = &cameraObject->AddComponent<Camera>();
        Target("button", {0, 0, 10});
    }
    GameObject& Target(const std::string& name, glm::vec3 position, bool trigger = false) {
        GameObject& object = CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 1});
        box.isTrigger = trigger;
        object.AddComponent<PointerLog>(&log);
        return object;
    }
    PointerInput& pointer() { return world->GetSubsystem<PointerInput>(); }

    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    Log log;
};

TEST_F(PointerPick, APressOnAColliderDragsEveryHeldFrameAndReleasesAnywhere) {
    pointer().Press(kCentre);
    Frames(1);
    Frames(2);  // held still: a drag each frame all the same
    pointer().Move(kCorner);
    Frames(1);  // off the collider: still its gesture
    pointer().Release(kCorner);
    Frames(2);
    // Frame 1 is the press, frames 2 and 3 hold still, frame 4 follows the move and frame 5 has
    // the release. Neither the press frame nor the release frame adds a drag, and frame 6 is
    // silent because the gesture is over.
    EXPECT_EQ(log, (Log{"button:Down@1", "button:Drag@2", "button:Drag@3", "button:Drag@4",
                        "button:Up@5"}));
}

TEST_F(PointerPick, ATapWithinOneFrameCountsWhereItWasPressed) {
    // All three are queued before any frame runs. The pointer ends at the corner, but the button
    // still gets both calls because the press position decides, and the move causes no drag.
    pointer().Press(kCentre);
    pointer().Move(kCorner);
    pointer().Release(kCorner);
    Frames(2);
    EXPECT_EQ(log, (Log{"button:Down@1", "button:Up@1"}));
}

TEST_F(PointerPick, AGestureTheCaptureTakesNeverReachesTheColliderUnderIt) {
    CaptureDouble capture;
    pointer().SetCapture(&capture);
    pointer().Press(kCentre);
    Frames(2);
    pointer().Release(kCentre);
    Frames(1);
    EXPECT_TRUE(log.empty());
    capture.take = false;
    pointer().Press(kCentre);
    Frames(1);
    EXPECT_EQ(log, (Log{"button:Down@4"}));
    // The capture is a local variable and the pointer input keeps its address, so it has to be
    // withdrawn before the test returns.
    pointer().SetCapture(nullptr);
}

TEST_F(PointerPick, OnlyActiveAndEnabledComponentsHearIt) {
    GameObject& button = *world->Find("button");
    // Shares the object and the log with the enabled one, so if it heard the press, the same entry
    // would appear twice.
    auto& muted = button.AddComponent<PointerLog>(&log);
    muted.SetEnabled(false);
    pointer().Press(kCentre);
    Frames(1);
    EXPECT_EQ(log, (Log{"button:Down@1"}));
}

// Declared ahead because the two types need each other: PickCase holds a function taking a
// WhatIsPicked, which in turn has PickCase as its parameter type.
class WhatIsPicked;

struct PickCase {
    std::string name;
    // Changes the scene after the fixture has built the camera and the button.
    std::function<void(WhatIsPicked&)> arrange;
    glm::vec2 at;
    std::string picked;  // empty: nothing
};

// Makes some protected fixture members public, since the arrange lambdas are outside the class and
// could not reach them otherwise.
class WhatIsPicked : public PointerPick, public testing::WithParamInterface<PickCase> {
public:
    using PointerPick::camera;
    using PointerPick::cameraObject;
    using PointerPick::Target;
};

TEST_P(WhatIsPicked, IsTheNearestColliderUnderThePoint) {
    const PickCase& c = GetParam();
    c.arrange(*this);
    // Asks the picking function directly, then sends a real press to the same point, so both ways
    // must agree on the target.
    GameObject* picked = PickPointerTarget(c.at);
    EXPECT_EQ(picked ? picked->name : "", c.picked);
    pointer().Press(c.at);
    Frames(1);
    EXPECT_EQ(log, c.picked.empty() ? Log{} : Log{c.picked + ":Down@1"});
}

// The button stands 10 units ahead, so the cases place rivals at 2, 4 and 5 to be nearer. Pulling
// the far plane in to 9 leaves the button out of reach, and nothing is picked.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhatIsPicked,
    testing::Values(PickCase{"TheColliderAhead", [](WhatIsPicked&) {}, kCentre, "button"},
                    PickCase{"EmptySpace", [](WhatIsPicked&) {}, kCorner, ""},
                    PickCase{"ATriggerInFront",
                             [](WhatIsPicked& t) {
                                 // Triggers count as targets too, and this one hides the button
                                 // behind it.
                                 t.Target("aim", {0, 0, 2}, true);
                             },
                             kCentre, "aim"},
                    PickCase{"TheNearerOfTwo",
                             [](WhatIsPicked& t) {
                                 t.Target("near", {0, 0, 5});
                             },
                             kCentre, "near"},
                    PickCase{"OnAnyLayer",
                             [](WhatIsPicked& t) {
                                 // The layer does not filter picking: at distance 4 this object
                                 // still wins over the button.
                                 t.Target("high", {0, 0, 4}).SetLayer(31);
                             },
                             kCentre, "high"},
                    PickCase{"BeyondTheFarPlane",
                             [](WhatIsPicked& t) { t.camera->farClipPlane = 9.0f; }, kCentre, ""},
                    PickCase{"WithoutAMainCamera",
                             [](WhatIsPicked& t) { t.cameraObject->tag = "Untagged"; }, kCentre,
                             ""},
                    PickCase{"SeenThroughATurnedCamera",
                             [](WhatIsPicked& t) {
                                 // From (10, 0, 10), a turn of -90 degrees about y swings the view
                                 // from +z to -x. The button at (0, 0, 10) is then again 10 units
                                 // straight ahead, so the ray must follow the camera's position
                                 // and rotation.
                                 t.cameraObject->transform().SetPosition({10, 0, 10});
                                 t.cameraObject->transform().SetEulerAngles({0, -90, 0});
                             },
                             kCentre, "button"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
