#include "content/art/preview_stand.h"

#include "frontend/test.h"
#include "game_base/layers.h"
#include "platform/render/camera.h"

namespace content {

namespace {
using glm::vec3;

// Stand units are a hundredth of a metre of the world as well: the camera stands a few metres
// off, well inside the fog's start and the clip planes.
constexpr float kStageScale = 1.0f / stand::kUnitsPerMetre;
// Framing: a standing figure on the step, and a chair on it, with room around both.
constexpr vec3 kEye{0.0f, 215.0f, -620.0f};
constexpr float kLookAtHeight = 180.0f;
constexpr float kFieldOfView = 21.0f;
}  // namespace

engine::ObjectTemplate OnStand(const engine::ObjectTemplate& model) {
    return engine::ObjectTemplate(model.name(), [model]() -> engine::GameObject& {
        engine::GameObject& root = engine::CreateGameObject(model.name());
        root.transform().SetLocalPosition({0.0f, stand::kStep, 0.0f});
        root.transform().SetLocalScale(vec3(stand::kUnitsPerMetre));
        engine::Instantiate(model, &root.transform());
        return root;
    });
}

PreviewStand BuildPreviewStand(engine::Transform& parent, int pictureSize) {
    engine::GameObject& stage = engine::CreateGameObject("PreviewStage", &parent);
    stage.transform().SetLocalScale(vec3(kStageScale));
    stage.SetLayer(game::layers::kPreviewStage);

    engine::GameObject& stand = engine::CreateGameObject("PreviewStand", &stage.transform());
    stand.SetLayer(game::layers::kPreviewStage);
    stand.AddComponent<game::test>();

    engine::GameObject& eye = engine::CreateGameObject("PreviewCamera", &stage.transform());
    eye.transform().SetLocalPosition(kEye);
    eye.transform().SetLocalRotation(engine::LookRotation(vec3(0.0f, kLookAtHeight, 0.0f) - kEye));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 50.0f;
    camera.backgroundColor = engine::colors::clear;
    camera.cullingMask = 1u << game::layers::kPreviewStage;
    camera.targetTexture = engine::MakeRenderTexture("ShopPreview", pictureSize, pictureSize);
    return {&stand, camera.targetTexture};
}

}  // namespace content
