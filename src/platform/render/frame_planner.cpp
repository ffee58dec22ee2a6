/*
 * Turns the frame's render lists and a camera into a FramePlan of sorted mesh draws and effect
 * triangles. Plan filters the lists by the camera's layers, copies camera, light and fog settings,
 * and splits meshes into opaque and transparent. Moving opaque meshes are sorted before the
 * batched scenery is appended, while the transparent ones are sorted after it. Shadows, lines and
 * particles then become world-space quads in one shared vertex list.
 */
#include "platform/render/frame_planner.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/runtime/facades.h"

namespace engine {

namespace {
// Lifts ground decals off the ground so they do not flicker against it.
constexpr float kShadowLift = 0.015f;
// Twice the shadow lift, so a line with its points at ground height lies above a shadow on the
// same ground.
constexpr float kLineLift = 0.03f;

template <class T>
void KeepLayers(const std::vector<T*>& from, std::uint32_t mask, std::vector<T*>& to) {
    // A mask of 5 (binary 101) keeps layers 0 and 2.
    to.clear();
    for (T* item : from) {
        if ((mask >> item->gameObject().layer()) & 1u)
            to.push_back(item);
    }
}

// Two triangles through the corners in order.
void AddQuad(std::vector<EffectVertex>& out, const glm::vec3 (&corner)[4], Color color,
             float softDisc) {
    static const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i : {0, 1, 2, 0, 2, 3})
        out.push_back({corner[i], color, uv[i], softDisc});
}
}  // namespace

// The result refers either to the caller's list or to culled_, which the next masked call
// overwrites, so it must not be kept.
const RenderList& FramePlanner::Culled(const RenderList& list, std::uint32_t mask) {
    if (mask == kAllLayers)
        return list;
    KeepLayers(list.meshes, mask, culled_.meshes);
    KeepLayers(list.lines, mask, culled_.lines);
    KeepLayers(list.particles, mask, culled_.particles);
    KeepLayers(list.shadows, mask, culled_.shadows);
    // Lights ignore the mask: a camera that hides a light's layer is still lit by it.
    culled_.lights = list.lights;
    return culled_;
}

void FramePlanner::Plan(const RenderList& everything, const Camera* camera, FramePlan& plan) {
    plan.opaque.clear();
    plan.transparent.clear();
    plan.effects.clear();
    plan.hasCamera = camera != nullptr;
    // Without a camera the lists stay empty, and the view, light and fog fields keep their earlier
    // values.
    if (!camera) {
        plan.clearColor = colors::black;
        return;
    }
    const RenderList& list = Culled(everything, camera->cullingMask);
    const Transform& eye = camera->transform();
    plan.view = camera->viewMatrix();
    plan.projection = camera->projectionMatrix();
    plan.cameraPosition = eye.position();
    plan.clearColor = camera->backgroundColor;

    // Black again each time, or a plan reused after the last light went would stay lit; only the
    // first light counts.
    plan.lightColor = colors::black;
    if (!list.lights.empty()) {
        const Light& light = *list.lights.front();
        plan.lightDirection = light.transform().forward();
        plan.lightColor = light.color * light.intensity;
    }
    plan.ambientColor = RenderSettings::ambientColor();
    plan.fog = RenderSettings::fog();
    plan.fogColor = RenderSettings::fogColor();
    plan.fogStart = RenderSettings::fogStart();
    plan.fogEnd = RenderSettings::fogEnd();

    const glm::vec3 forward = eye.forward();
    // Measured to the model's origin, not its nearest face: with the eye at z = 2 looking along
    // +z, a model at z = 7 has depth 5, and one behind the eye is negative.
    auto depthOf = [&](const glm::mat4& model) {
        return glm::dot(glm::vec3(model[3]) - plan.cameraPosition, forward);
    };
    for (const MeshRenderer* r : list.meshes) {
        if (r->isStatic || !r->mesh || !r->material)
            continue;
        const glm::mat4& model = r->transform().localToWorldMatrix();
        auto& target = r->material->transparent() ? plan.transparent : plan.opaque;
        target.push_back({r->mesh, r->material, model, depthOf(model)});
    }
    // The moving meshes nearest first, then the merged scenery with its big faces last, so the
    // depth test turns away most hidden pixels before they are shaded.
    std::stable_sort(
        plan.opaque.begin(), plan.opaque.end(),
        [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth < b.viewDepth; });
    // Appended after the opaque sort so scenery stays last, but before the transparent sort so
    // see-through batches mix with moving meshes by depth.
    for (const MeshDraw& draw : batcher_.Batch(list.meshes)) {
        auto& target = draw.material->transparent() ? plan.transparent : plan.opaque;
        target.push_back(draw);
        target.back().viewDepth = depthOf(draw.model);
    }
    std::stable_sort(
        plan.transparent.begin(), plan.transparent.end(),
        [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth > b.viewDepth; });

    AddShadows(list, plan);
    AddLines(list, plan);
    AddParticles(list, *camera, plan);
}

void FramePlanner::AddShadows(const RenderList& list, FramePlan& plan) {
    for (const BlobShadow* shadow : list.shadows) {
        float radius = shadow->CurrentRadius();
        float opacity = shadow->CurrentOpacity();
        if (radius <= 0.0f || opacity <= 0.0f)
            continue;
        glm::vec3 centre = shadow->transform().position();
        // Uses the stored ground height, not the object's own, so the shadow stays down when the
        // object rises.
        centre.y = shadow->groundHeight + kShadowLift;
        const glm::vec3 corners[4] = {
            centre + glm::vec3(-radius, 0, -radius), centre + glm::vec3(radius, 0, -radius),
            centre + glm::vec3(radius, 0, radius), centre + glm::vec3(-radius, 0, radius)};
        AddQuad(plan.effects, corners, Color(0, 0, 0, opacity), 1.0f);
    }
}

void FramePlanner::AddLines(const RenderList& list, FramePlan& plan) {
    for (const LineRenderer* line : list.lines) {
        const auto& points = line->positions();
        const float half = line->width * 0.5f;
        if (half <= 0.0f)
            continue;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            glm::vec3 a = points[i], b = points[i + 1];
            glm::vec3 along(b.x - a.x, 0.0f, b.z - a.z);
            float length = glm::length(along);
            // Repeated points, or a segment straight up, have no horizontal direction, and
            // dividing by their length would give unusable corners.
            if (length < 1e-6f)
                continue;
            // Flat on the ground: the ribbon's width runs sideways in the horizontal plane.
            glm::vec3 side = glm::vec3(along.z, 0.0f, -along.x) * (half / length);
            // From (0,0,0) to (4,0,0) with width 1, side is (0,0,-0.5), so the ribbon spans z from
            // -0.5 to 0.5.
            const glm::vec3 lift(0.0f, kLineLift, 0.0f);
            const glm::vec3 corners[4] = {a - side + lift, a + side + lift, b + side + lift,
                                          b - side + lift};
            AddQuad(plan.effects, corners, line->color, 0.0f);
        }
    }
}

void FramePlanner::AddParticles(const RenderList& list, const Camera& camera, FramePlan& plan) {
    const Transform& eye = camera.transform();
    const glm::vec3 right = eye.right();
    const glm::vec3 up = eye.up();
    const double now = Time::time();
    for (const ParticleSystem* system : list.particles) {
        for (const Particle& p : system->particles()) {
            float half = system->SizeOf(p, now) * 0.5f;
            if (half <= 0.0f)
                continue;
            // Built from the camera's axes, so the quad faces the view; half the size each way
            // makes it the full size across.
            glm::vec3 r = right * half, u = up * half;
            const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u,
                                          p.position + r + u, p.position - r + u};
            AddQuad(plan.effects, corners, system->ColorOf(p, now), 1.0f);
        }
    }
}

}  // namespace engine
