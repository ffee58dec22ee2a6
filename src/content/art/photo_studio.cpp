/*
 * Turns object templates into sprites by building them in the live World, framing them and drawing
 * them off screen. Photograph puts the subjects under a temporary stage, measures them with
 * VisibleBounds, and works out how far back the camera must stand. It then adds camera, backdrop
 * and shadow to the same stage, so that one search of the stage finds everything to draw. The
 * picture is drawn enlarged, and Shrink averages it down and turns it the right way up. The studio
 * holds the renderer by reference and releases its picture target on destruction, so the renderer
 * must outlive it.
 */
#include "content/art/photo_studio.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/runtime/world.h"

namespace content {

namespace {
using engine::Color;
using glm::vec3;

constexpr float kNear = 0.05f;
// The backdrop stands 4 beyond the focus, so it passes this plane once the camera has to stand
// more than 96 away.
constexpr float kFar = 100.0f;
constexpr float kBackdropDistance = 4.0f;
// Key light from above the camera's left shoulder, and a cool fill everywhere.
constexpr vec3 kLightTravel{0.45f, -0.75f, -0.5f};
constexpr Color kLightColor{1.0f, 0.96f, 0.9f, 1.0f};
constexpr Color kAmbient{0.46f, 0.48f, 0.54f, 1.0f};

// A quad facing +z whose colour runs from `top` to `bottom`.
engine::MeshRef Backdrop(glm::vec2 size, Color top, Color bottom) {
    auto mesh = std::make_shared<engine::Mesh>();
    const glm::vec2 half = size * 0.5f;
    const vec3 normal(0, 0, 1);
    // Only the corners carry the two colours; blending across the triangles makes the gradient.
    mesh->AddVertex({-half.x, -half.y, 0}, normal, {0, 1}, bottom);
    mesh->AddVertex({half.x, -half.y, 0}, normal, {1, 1}, bottom);
    mesh->AddVertex({half.x, half.y, 0}, normal, {1, 0}, top);
    mesh->AddVertex({-half.x, half.y, 0}, normal, {0, 0}, top);
    mesh->AddTriangle(0, 1, 2);
    mesh->AddTriangle(0, 2, 3);
    return mesh;
}

// Averages each `factor` x `factor` block of the RGBA rows (bottom row first) into one opaque
// pixel, top row first.
std::shared_ptr<engine::Sprite> Shrink(const std::vector<std::uint8_t>& rgba, glm::ivec2 size,
                                       int factor, std::string name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->width = size.x / factor;
    sprite->height = size.y / factor;
    sprite->rgba.resize(static_cast<size_t>(sprite->width) * sprite->height * 4);
    const int area = factor * factor;
    for (int y = 0; y < sprite->height; ++y) {
        for (int x = 0; x < sprite->width; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                // Flips the picture while reading. With 6 source rows and a factor of 3, sprite
                // row 0 averages rows 5, 4 and 3, and row 1 averages rows 2, 1 and 0.
                const size_t row = static_cast<size_t>(size.y - 1 - (y * factor + dy)) * size.x;
                for (int dx = 0; dx < factor; ++dx) {
                    const size_t i = (row + static_cast<size_t>(x * factor + dx)) * 4;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += rgba[i + c];
                }
            }
            const size_t o = (static_cast<size_t>(y) * sprite->width + x) * 4;
            // Adding half the area rounds to nearest instead of down: with 9 samples summing to
            // 1004, (1004 + 4) / 9 gives 112, where plain division would give 111.
            for (int c = 0; c < 3; ++c)
                sprite->rgba[o + c] = static_cast<std::uint8_t>((sum[c] + area / 2) / area);
            sprite->rgba[o + 3] = 255;
        }
    }
    return sprite;
}

engine::Renderer& DrawingRenderer() {
    auto* renderer = engine::World::Current().FindSubsystem<engine::Renderer>();
    if (!renderer || !renderer->attached())
        throw std::runtime_error("photographs need a renderer with a GL surface to draw with");
    return *renderer;
}
}  // namespace

Bounds VisibleBounds(const engine::GameObject& root) {
    // The box starts inside out, so the first vertex sets both corners whatever its sign.
    Bounds bounds{vec3(std::numeric_limits<float>::max()),
                  vec3(std::numeric_limits<float>::lowest())};
    bool any = false;
    for (const engine::MeshRenderer* renderer :
         root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh)
            continue;
        // Moving every vertex, rather than the corners of a local box, keeps the result tight when
        // an object is rotated.
        const glm::mat4& toWorld = renderer->transform().localToWorldMatrix();
        for (const vec3& p : renderer->mesh->positions) {
            const vec3 world(toWorld * glm::vec4(p, 1.0f));
            bounds.min = glm::min(bounds.min, world);
            bounds.max = glm::max(bounds.max, world);
            any = true;
        }
    }
    // The flag is set per vertex, so a mesh without vertices counts as no mesh, and the inside-out
    // box is never returned.
    if (!any)
        throw std::logic_error("nothing under " + root.name + " has a mesh to frame");
    return bounds;
}

// The lookup throws before the studio exists, so the other methods can use the renderer without
// checking it again.
PhotoStudio::PhotoStudio() : renderer_(DrawingRenderer()) {}

PhotoStudio::~PhotoStudio() {
    renderer_.ReleasePictureTarget();
}

std::shared_ptr<engine::Sprite> PhotoStudio::Photograph(
    const std::vector<engine::ObjectTemplate>& subjects, const Shot& shot, glm::ivec2 size,
    std::string name, int supersample) {
    if (size.x <= 0 || size.y <= 0 || supersample < 1)
        throw std::invalid_argument("a photograph needs a positive size and supersampling");
    engine::GameObject& stage = engine::CreateGameObject("PhotoStudio");
    // However the shot ends, nothing of it stays in the scene.
    struct Strike {
        engine::GameObject& stage;
        ~Strike() {
            // Destruction waits for the end of the frame; deactivating first takes the stage out
            // of the scene at once. The destructor runs after the return expression, so the
            // picture is already drawn by then.
            stage.SetActive(false);
            engine::Destroy(stage);
        }
    } strike{stage};
    for (const engine::ObjectTemplate& subject : subjects)
        engine::Instantiate(subject, &stage.transform());
    // Measured before the backdrop joins the stage, because its mesh would otherwise count as part
    // of the subject.
    Bounds focus = VisibleBounds(stage);
    // A crop line above the subjects is held at their top, so the box can go flat but never upside
    // down. For subjects from 0 to 1.8, a crop at 1.2 frames 1.2 to 1.8, and a crop at 2.5 leaves
    // only the height 1.8. Width and depth still come from the whole subjects.
    focus.min.y = std::min(std::max(focus.min.y, shot.cropBelow), focus.max.y);

    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float el = glm::radians(shot.elevation), az = glm::radians(shot.azimuth);
    const vec3 view = -vec3(std::sin(az) * std::cos(el), std::sin(el), std::cos(az) * std::cos(el));
    const vec3 right = glm::normalize(glm::cross(vec3(0, 1, 0), view));
    const vec3 up = glm::cross(view, right);
    // Narrowing the angle used for fitting, but not the one used for drawing, leaves the margin
    // around the focus.
    const float tanV = std::tan(glm::radians(shot.fieldOfView) * 0.5f) * shot.fill;
    const float tanH = tanV * aspect;
    // The nearest spot from which every corner of the focus is inside the frame.
    float away = kNear * 4.0f;
    // The three bits of the index choose min or max on x, y and z: corner 5 is max x, min y, max
    // z.
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 c =
            glm::mix(focus.min, focus.max, vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1)) -
            focus.centre();
        const float depth = glm::dot(c, view);
        // A corner lies away + depth in front of the eye and fits if its sideways offset is at
        // most tanH times that, which is solved here for away. With the default angle and fill,
        // tanV is about 0.199, so a corner 1 above the centre and 0.5 nearer the camera needs
        // about 5.04 + 0.5 = 5.54.
        away = std::max({away, std::abs(glm::dot(c, right)) / tanH - depth,
                         std::abs(glm::dot(c, up)) / tanV - depth});
    }
    const vec3 eyeAt = focus.centre() - view * away;
    engine::GameObject& eye = engine::CreateGameObject("StudioCamera", &stage.transform());
    eye.transform().SetPosition(eyeAt);
    eye.transform().SetRotation(engine::LookRotation(view));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = shot.fieldOfView;

    const float distance = away + kBackdropDistance;
    // The frame is 2 * distance * tan(half the angle) high at the backdrop, so 2.4 makes the wall
    // a fifth larger and its edges stay out of the picture. The outer ends of the gradient are
    // therefore cut off.
    const float height = 2.4f * distance * std::tan(glm::radians(shot.fieldOfView) * 0.5f);
    engine::GameObject& backdrop = engine::CreateGameObject("Backdrop", &stage.transform());
    backdrop.transform().SetPosition(eyeAt + view * distance);
    backdrop.transform().SetRotation(engine::LookRotation(-view));
    auto& wall = backdrop.AddComponent<engine::MeshRenderer>();
    wall.mesh = Backdrop({height * aspect, height}, shot.backdropTop, shot.backdropBottom);
    wall.material = engine::MakeMaterial(engine::colors::white, true);

    if (shot.shadowRadius > 0.0f) {
        auto& shadow = engine::CreateGameObject("StudioShadow", &stage.transform())
                           .AddComponent<engine::BlobShadow>();
        shadow.transform().SetPosition({focus.centre().x, shot.floorY, focus.centre().z});
        shadow.groundHeight = shot.floorY;
        shadow.radius = shot.shadowRadius;
        shadow.opacity = 0.35f;
    }

    engine::RenderList list;
    // Searching only the stage keeps the rest of the World out of the picture.
    list.meshes = stage.GetComponentsInChildren<engine::MeshRenderer>();
    list.shadows = stage.GetComponentsInChildren<engine::BlobShadow>();
    engine::FramePlan plan;
    // Planned for the picture's own height, which picks the models' close cuts.
    planner_.Plan(list, &camera, plan, static_cast<float>(size.y * supersample));
    // These fields are set after planning, so the studio's own lens, light and lack of fog hold
    // whatever the planner wrote.
    plan.projection = glm::perspectiveLH_NO(glm::radians(shot.fieldOfView), aspect, kNear, kFar);
    plan.lightDirection = glm::normalize(kLightTravel);
    plan.lightColor = kLightColor;
    plan.ambientColor = kAmbient;
    plan.fog = false;

    // A whole multiple of the final size, so Shrink's blocks cover it with no pixels left over.
    const glm::ivec2 target = size * supersample;
    return Shrink(renderer_.DrawPicture(plan, target), target, supersample, std::move(name));
}

}  // namespace content
