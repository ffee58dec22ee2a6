/*
 * Checks that a FollowCamera on one object drives another, the one carrying the main camera. The
 * fixture wires target, rig and camera, and nothing moves until Frames() runs the world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class FollowCameraTest : public testing_support::WorldTest {
protected:
    FollowCameraTest() {
        GameObject& eye = CreateGameObject("Main Camera");
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>();
        camera = &eye.transform();
        target = &CreateGameObject("Racer").transform();
        target->SetPosition({1, 0.5f, -60});
        GameObject& rigObject = CreateGameObject("Rig");
        rig = &rigObject.AddComponent<FollowCamera>();
        rig->SetFollow(target);
        rig->SetLookAt(target);
        // With the target at (1, 0.5, -60) this puts the camera at (1, 7.5, -66).
        rig->offset = {0, 7, -6};
    }
    Transform* camera;
    Transform* target;
    FollowCamera* rig;
};

TEST_F(FollowCameraTest, PlacesTheMainCameraAtTheOffsetLookingAtTheTarget) {
    Frames(1);
    EXPECT_EQ(camera->position(), glm::vec3(1, 7.5f, -66));
    glm::vec3 toTarget = glm::normalize(target->position() - camera->position());
    EXPECT_NEAR(glm::dot(camera->forward(), toTarget), 1.0f, 1e-5f);
}

TEST_F(FollowCameraTest, DrivesTheCameraOnlyWhileItsObjectIsActive) {
    Frames(1);
    rig->gameObject().SetActive(false);
    target->SetPosition({0, 0.5f, -40});
    Frames(3);
    // The target has moved, but the camera keeps the place it got in the first frame.
    EXPECT_EQ(camera->position(), glm::vec3(1, 7.5f, -66));
    rig->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(camera->position(), glm::vec3(0, 7.5f, -46));
}

TEST_F(FollowCameraTest, SmoothingClosesTheGapExponentially) {
    rig->smoothTime = 0.25f;
    Frames(1);  // the first frame jumps
    target->SetPosition({1, 0.5f, -50});
    Frames(15);  // one smoothing time: 1 - 1/e of the way
    // The goal moves from z -66 to -56, a gap of 10, so about 0.632 covered means z near -59.7.
    float covered = (camera->position().z + 66.0f) / 10.0f;
    EXPECT_NEAR(covered, 1.0f - std::exp(-1.0f), 1e-3f);
}

TEST_F(FollowCameraTest, WithoutAMainCameraNothingMoves) {
    camera->gameObject().tag = "Untagged";
    Frames(2);
    // The transform is still there without the tag; it just stays at the origin, where it was
    // created.
    EXPECT_EQ(camera->position(), glm::vec3(0));
}

}  // namespace
