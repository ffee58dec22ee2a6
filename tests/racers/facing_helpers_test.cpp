#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "racers/look_at_camera.h"
#include "racers/reset_visuals.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

// A racer that turns and leans, with a label and a ready marker under it.
class FacingHelpersTest : public testing_support::WorldTest {
protected:
    FacingHelpersTest() {
        label.AddComponent<game::LookAtCamera>();
        racer.AddComponent<game::ResetVisuals>().canMovImage = marker;
    }
    void Lean(vec3 degrees) { racer.transform().SetRotation(EulerToQuat(degrees)); }
    static void ExpectSameRotation(quat a, quat b) {
        // q and -q are one rotation.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
    }

    GameObject& racer = CreateGameObject("Racer");
    GameObject& label = CreateGameObject("Name", &racer.transform());
    GameObject& marker = CreateGameObject("CanMove", &racer.transform());
};

TEST_F(FacingHelpersTest, ALabelTurnsAsTheMainCameraDoesWhateverTheRacerDoes) {
    GameObject& eye = CreateGameObject("PlayCamera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    eye.transform().SetRotation(EulerToQuat({35, 0, 0}));
    for (vec3 lean : {vec3(0, 0, 0), vec3(-25, 0, 0), vec3(-10, 140, 5), vec3(0, -90, 0)}) {
        SCOPED_TRACE(lean.y);
        Lean(lean);
        Frames(1);
        ExpectSameRotation(label.transform().rotation(), eye.transform().rotation());
    }
}

TEST_F(FacingHelpersTest, WithoutAMainCameraTheLabelKeepsItsTurn) {
    GameObject& eye = CreateGameObject("StageCamera");
    eye.AddComponent<Camera>();  // untagged: not the main camera
    eye.transform().SetRotation(EulerToQuat({35, 0, 0}));
    Lean({0, 90, 0});
    Frames(1);
    ExpectSameRotation(label.transform().localRotation(), quat(1, 0, 0, 0));
}

// The marker lies flat after every physics step, so it never shows the racer's lean.
TEST_F(FacingHelpersTest, TheReadyMarkerLiesFlatAfterEveryPhysicsStep) {
    const quat flat = EulerToQuat({90, 0, 0});
    for (vec3 lean : {vec3(0, 0, 0), vec3(-25, 0, 0), vec3(-10, 140, 5), vec3(0, -90, 0)}) {
        SCOPED_TRACE(lean.y);
        Lean(lean);
        Frames(2);  // two frames at 60 Hz hold at least one 0.02 s step
        ExpectSameRotation(marker.transform().rotation(), flat);
    }
    world->time().timeScale = 0;
    Lean({0, 45, 0});
    Frames(5);
    EXPECT_GT(std::abs(glm::dot(marker.transform().rotation(), flat) - 1.0f), 1e-3f)
        << "no physics step while time stands still, so the marker turns with the racer";
}

}  // namespace
