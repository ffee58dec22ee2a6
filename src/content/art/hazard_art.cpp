#include "content/art/hazard_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/shape_kit.h"
#include "platform/render/mesh_builder.h"

namespace content::HazardArt {

namespace {
using engine::Color;
using engine::Hex;
using engine::Mesh;
using engine::MeshBuilder::MeshPart;
using engine::MeshBuilder::Pose;
using glm::vec2;
using glm::vec3;

// Above the floor's top, and the chevrons above their pad, so nothing flickers.
constexpr float kPadLift = 0.015f;
constexpr float kMarkLift = 0.025f;

// A "^" of two bars pointing +z (before `yaw` turns it): its tip `reach` / 2 ahead of `at`, its
// wings `reach` to either side and `reach` / 2 behind.
void AddChevron(std::vector<MeshPart>& parts, vec3 at, float yaw, float reach, float thickness,
                Color color) {
    // Each bar runs on past the tip by half its thickness, so the two meet in a point.
    const float overlap = thickness * 0.5f;
    const float length = reach * std::sqrt(2.0f) + overlap;
    const float shift = overlap * 0.5f * std::sqrt(0.5f);
    const glm::mat4 place = Pose(at, {0, yaw, 0});
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back(
            {engine::MeshBuilder::Plane({length, thickness}),
             place * Pose({side * (reach * 0.5f - shift), 0, shift}, {0, side * 45.0f, 0}), color});
    }
}

// A flat slab with rounded corners, `thickness` high, its top at `top`.
void AddRoundedSlab(std::vector<MeshPart>& parts, vec2 size, float corner, float thickness,
                    float top, Color color) {
    corner = std::min({corner, size.x * 0.5f, size.y * 0.5f});
    const float y = top - thickness * 0.5f;
    parts.push_back({engine::MeshBuilder::Box({size.x - 2 * corner, thickness, size.y}),
                     Pose({0, y, 0}), color});
    parts.push_back({engine::MeshBuilder::Box({size.x, thickness, size.y - 2 * corner}),
                     Pose({0, y, 0}), color});
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            parts.push_back(
                {engine::MeshBuilder::Cylinder(corner, thickness, 12),
                 Pose({sx * (size.x * 0.5f - corner), y, sz * (size.y * 0.5f - corner)}), color});
        }
    }
}
}  // namespace

Mesh Bumper(float radius) {
    const float h = kBumperHeight;
    const Color body = Hex(0xaeea00), skirt = Hex(0x33691e), rubber = Hex(0xfafafa);
    return engine::MeshBuilder::Merge({
        {engine::MeshBuilder::Cylinder(radius * 1.1f, h * 0.25f, 28), Pose({0, -h * 0.375f, 0}),
         skirt},
        {engine::MeshBuilder::Cylinder(radius, h * 0.75f, 28), Pose({0, h * 0.125f, 0}), body},
        {ShapeKit::Torus(radius * 0.98f, std::min(0.14f, radius * 0.2f), 360, 28, 8),
         Pose({0, h * 0.05f, 0}), rubber},
        {engine::MeshBuilder::Cylinder(radius * 0.55f, 0.06f, 24), Pose({0, h * 0.5f + 0.01f, 0}),
         rubber},
    });
}

Mesh Boost(vec2 size) {
    std::vector<MeshPart> parts{
        {engine::MeshBuilder::Plane(size), Pose({0, kPadLift, 0}), Hex(0x0d47a1)}};
    // As wide as the strip allows, with a gap between one chevron and the next.
    float reach = std::min(size.x * 0.35f, 1.2f);
    const int count = std::max(1, static_cast<int>(std::floor(size.y / (reach + 0.6f))));
    const float step = size.y / static_cast<float>(count);
    reach = std::min(reach, step * 0.6f);
    for (int i = 0; i < count; ++i) {
        const float z = -size.y * 0.5f + step * (static_cast<float>(i) + 0.5f);
        AddChevron(parts, {0, kMarkLift, z}, 0, reach, 0.28f, Hex(0x18ffff));
    }
    return engine::MeshBuilder::Merge(parts);
}

Mesh Slick(vec2 size) {
    std::vector<MeshPart> parts;
    AddRoundedSlab(parts, size, 0.8f, 0.02f, kPadLift, Hex(0x1a1a2e));
    // Streaks across the patch, a colour each, like light on oil.
    const Color streaks[] = {Hex(0x64ffda), Hex(0xff80ab), Hex(0xb388ff)};
    const int count = std::max(2, static_cast<int>(std::round(size.x * size.y / 6.0f)));
    for (int i = 0; i < count; ++i) {
        // Spread evenly over the patch by a fixed sequence, so every build looks the same.
        const float u = std::fmod(0.31f + 0.618f * static_cast<float>(i), 1.0f) - 0.5f;
        const float v = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        const float length = std::min(size.x, size.y) * 0.45f;
        parts.push_back({engine::MeshBuilder::Plane({length, 0.12f}),
                         Pose({u * (size.x - length), kMarkLift, v * (size.y - 0.6f)},
                              {0, 20.0f + 25.0f * static_cast<float>(i % 3), 0}),
                         streaks[i % 3]});
    }
    return engine::MeshBuilder::Merge(parts);
}

Mesh ConveyorBelt(vec2 size) {
    const Color belt = Hex(0x37474f), steel = Hex(0xb0bec5);
    constexpr float kRoller = 0.16f;
    std::vector<MeshPart> parts{{engine::MeshBuilder::Plane(size), Pose({0, kPadLift, 0}), belt}};
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({engine::MeshBuilder::Cylinder(kRoller, size.y, 16),
                         Pose({side * (size.x * 0.5f - kRoller), kRoller * 0.5f, 0}, {90, 0, 0}),
                         steel});
    }
    return engine::MeshBuilder::Merge(parts);
}

Mesh ConveyorChevrons(vec2 size, float drift) {
    std::vector<MeshPart> parts;
    const float reach = std::min(size.y * 0.3f, 0.8f);
    const float yaw = drift > 0 ? 90.0f : -90.0f;
    const float sign = drift > 0 ? 1.0f : -1.0f;
    // From the upstream end, one a spacing, the last a spacing short of the downstream end.
    for (float along = reach; along <= size.x - kChevronSpacing - reach * 0.5f;
         along += kChevronSpacing) {
        const float x = sign * (along - size.x * 0.5f);
        AddChevron(parts, {x, kMarkLift, 0}, yaw, reach, 0.2f, Hex(0xffd600));
    }
    if (parts.empty())
        AddChevron(parts, {0, kMarkLift, 0}, yaw, reach, 0.2f, Hex(0xffd600));
    return engine::MeshBuilder::Merge(parts);
}

Mesh Arm(float length, float height, float width) {
    const Color top = Hex(0x1de9b6), side = Hex(0x00695c), hub = Hex(0x263238), cap = Hex(0xffd600);
    const float capTop = std::min(0.08f, height * 0.25f);
    return engine::MeshBuilder::Merge({
        {engine::MeshBuilder::Box({width, height - capTop, length}),
         Pose({0, -capTop * 0.5f, length * 0.5f}), side},
        {engine::MeshBuilder::Box({width, capTop, length}),
         Pose({0, (height - capTop) * 0.5f, length * 0.5f}), top},
        {engine::MeshBuilder::Cylinder(width * 0.95f, height + 0.4f, 20), Pose({0, 0.2f, 0}), hub},
        {engine::MeshBuilder::Cylinder(width * 0.5f, 0.08f, 16),
         Pose({0, height * 0.5f + 0.44f, 0}), cap},
        {engine::MeshBuilder::Cylinder(width * 0.55f, height, 16), Pose({0, 0, length}), top},
    });
}

}  // namespace content::HazardArt
