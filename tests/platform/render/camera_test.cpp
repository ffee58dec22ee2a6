/*
 * Checks that a camera's pixel-to-world and world-to-pixel conversions undo each other and agree
 * with its view and projection matrices, then which camera the main-camera lookup returns. The
 * fixture builds one tagged camera in a tilted pose. The TEST_P cases run once per listed pixel,
 * while the TEST_F cases share the pose but have no parameter, so GetParam() must not be called in
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/epsilon.hpp>

#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

struct ScreenPoint {
    glm::vec2 pixels;
};

// The game's play camera: portrait screen, above and behind the start grid, pitched down.
class PortraitCamera : public testing_support::WorldTest,
                       public testing::WithParamInterface<ScreenPoint> {
protected:
    PortraitCamera() {
        GameObject& object = CreateGameObject("Main Camera");
        object.tag = "MainCamera";
        object.transform().SetPosition({0.1f, 7.8f, -74.6f});
        object.transform().SetEulerAngles({28, 5, 0});
        camera = &object.AddComponent<Camera>();
    }
    Camera* camera;
};

TEST_P(PortraitCamera, ScreenToWorldAndBackAtDepthFiveReturnsThePixel) {
    const glm::vec3 screen(GetParam().pixels, 5.0f);
    const glm::vec3 world = camera->ScreenToWorldPoint(screen);
    // The z of a screen point is depth along the forward axis, not distance along the ray, so the
    // offset is projected on forward. For a corner pixel the straight distance is more than 5.
    EXPECT_NEAR(glm::dot(world - camera->transform().position(), camera->transform().forward()),
                5.0f, 1e-4f);
    const glm::vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, 5.0f, 1e-4f);
}

// What input maths says about a pixel must be what the renderer's matrices draw there.
TEST_P(PortraitCamera, TheDrawingMatricesPutTheWorldPointOnTheSamePixel) {
    const glm::vec3 world = camera->ScreenToWorldPoint({GetParam().pixels, 5.0f});
    glm::vec4 clip = camera->projectionMatrix() * camera->viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to 0..size: -1 gives 0, 0 gives half and 1 the full size. Y is not flipped, so
    // pixel y grows upward.
    glm::vec2 pixels =
        (ndc + 1.0f) * 0.5f * glm::vec2(Screen::kReferenceWidth, Screen::kReferenceHeight);
    EXPECT_NEAR(pixels.x, GetParam().pixels.x, 1e-2f);
    EXPECT_NEAR(pixels.y, GetParam().pixels.y, 1e-2f);
    // A point behind the camera can divide to the same pixel, so the sign of w is checked apart.
    EXPECT_GT(clip.w, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pixels, PortraitCamera,
                         testing::Values(ScreenPoint{{360, 640}}, ScreenPoint{{0, 0}},
                                         ScreenPoint{{720, 1280}}, ScreenPoint{{0, 1280}},
                                         ScreenPoint{{123.5f, 987.25f}}, ScreenPoint{{700, 20}}),
                         [](const testing::TestParamInfo<ScreenPoint>& info) {
                             // Test names may not hold a decimal point, so the cast drops the
                             // fraction: {123.5, 987.25} becomes x123y987.
                             return "x" + std::to_string(static_cast<int>(info.param.pixels.x)) +
                                    "y" + std::to_string(static_cast<int>(info.param.pixels.y));
                         });

TEST_F(PortraitCamera, TheTopOfTheScreenLooksFartherUpTheTrackThanTheBottom) {
    const glm::vec3 top = camera->ScreenToWorldPoint({360, 1280, 5});
    const glm::vec3 bottom = camera->ScreenToWorldPoint({360, 0, 5});
    EXPECT_GT(top.y, bottom.y);
    const glm::vec3 right = camera->ScreenToWorldPoint({720, 640, 5});
    const glm::vec3 left = camera->ScreenToWorldPoint({0, 640, 5});
    EXPECT_GT(glm::dot(right - left, camera->transform().right()), 0.0f);
}

TEST_F(PortraitCamera, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->SetEnabled(true);
    // The camera is enabled again first, so only the lost tag can explain the null.
    camera->gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(PortraitCamera, ACameraWithATargetTextureFramesTheTextureAndIsListed) {
    GameObject& eye = CreateGameObject("Stage Camera");
    auto& stage = eye.AddComponent<Camera>();
    stage.targetTexture = MakeRenderTexture("Stage", 400, 200);
    EXPECT_FLOAT_EQ(stage.aspect(), 2.0f);
    // The texture's far corner, not the screen's, is the edge of the view.
    const glm::vec3 corner = stage.ScreenToWorldPoint({400, 200, 5});
    EXPECT_NEAR(stage.WorldToScreenPoint(corner).x, 400.0f, 0.01f);
    // This camera was never moved or turned, so the corner's x to y ratio is the aspect, 400 / 200
    // = 2.
    EXPECT_NEAR(corner.x / corner.y, 2.0f, 1e-4f);
    // Held by reference, so the count after SetActive(false) reads the live list.
    const auto& all = Camera::allCameras();
    EXPECT_EQ(std::count(all.begin(), all.end(), &stage), 1);
    EXPECT_EQ(Camera::main(), camera);
    eye.SetActive(false);
    EXPECT_EQ(std::count(all.begin(), all.end(), &stage), 0);
}

}  // namespace
