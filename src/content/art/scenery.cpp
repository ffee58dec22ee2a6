/*
 * Gathers ground, trees and rocks into one list of coloured parts, merges them into a single mesh
 * and hands that to a new static scene object. Places and sizes come from the loop index through
 * Scatter, which keeps no state, so each run builds the same scene.
 */
#include "content/art/scenery.h"

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
using namespace engine;
using MeshBuilder::Pose;

constexpr float kGroundY = -9.0f;

// A fixed pattern rather than random numbers, so the view is the same every run and the game's
// random stream is left alone.
float Scatter(int i, float span) {
    // The remainder runs from 0 to 100, so the result stays within half a span either side of 0: i
    // = 1 gives 41, hence -0.09 of the span.
    return span * (static_cast<float>((i * 7919) % 101) / 100.0f - 0.5f);
}

void Tree(std::vector<MeshBuilder::MeshPart>& parts, vec3 at, float scale) {
    parts.push_back({MeshBuilder::Cylinder(0.35f * scale, 2.2f * scale, 8),
                     Pose(at + vec3(0, 1.1f * scale, 0)), Hex(0x8d6e63)});
    // This cone reaches from 2.0 to 5.2 times the scale, so it hides the trunk's top at 2.2.
    parts.push_back({MeshBuilder::Cone(1.6f * scale, 3.2f * scale, 10),
                     Pose(at + vec3(0, 3.6f * scale, 0)), Hex(0x43a047)});
    parts.push_back({MeshBuilder::Cone(1.2f * scale, 2.4f * scale, 10),
                     Pose(at + vec3(0, 5.0f * scale, 0)), Hex(0x66bb6a)});
}
}  // namespace

void BuildScenery() {
    std::vector<MeshBuilder::MeshPart> parts;
    parts.push_back({MeshBuilder::Plane({400, 400}), Pose({0, kGroundY, -40}), Hex(0x9ed98c)});
    for (int i = 0; i < 36; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        // The absolute value pushes trees outward only: they stand 15 to 24 units from the middle,
        // and rocks 4 units nearer.
        float x = side * (15.0f + std::abs(Scatter(i, 18.0f)));
        float z = -100.0f + static_cast<float>(i) * 3.6f + Scatter(i + 3, 3.0f);
        Tree(parts, {x, kGroundY, z}, 1.1f + Scatter(i + 11, 0.6f));
        if (i % 3 == 0) {
            parts.push_back(
                {MeshBuilder::Sphere(1.4f, 10, 8),
                 Pose({x - side * 4.0f, kGroundY + 0.6f, z + 1.5f}, {}, {1.4f, 0.8f, 1.1f}),
                 Hex(0xb0bec5)});
        }
    }
    GameObject& scenery = CreateGameObject("Scenery");
    auto& renderer = scenery.AddComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Merge(parts));
    renderer.material = MakeMaterial(colors::white);
    renderer.isStatic = true;
}

}  // namespace content
