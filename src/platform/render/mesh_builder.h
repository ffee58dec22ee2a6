#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh.h"

namespace engine {

// Procedural primitives, centred on the origin with +y up, white vertex colours and uvs in 0..1.
// Models are built by merging several of them.
namespace MeshBuilder {

// 24 vertices (4 a face, so faces shade flat) and 36 indices.
Mesh Box(glm::vec3 size);
// A UV sphere: (slices + 1) * (stacks + 1) vertices and 6 * slices * (stacks - 1) indices (the
// pole bands are single triangles). slices >= 3, stacks >= 2.
Mesh Sphere(float radius, int slices = 16, int stacks = 12);
// Along y: a side of 2 * (slices + 1) vertices and two capped fans of slices + 2 each;
// 12 * slices indices.
Mesh Cylinder(float radius, float height, int slices = 16);
// Along y, base at -height / 2, tip at +height / 2: 2 * (slices + 1) side vertices (one tip
// vertex per segment for smooth sides) and a base fan of slices + 2; 6 * slices indices.
Mesh Cone(float radius, float height, int slices = 16);
// Along y; `height` includes both hemispheres (it is at least 2 * radius). `stacks` rings make
// each hemisphere: (slices + 1) * (2 * stacks + 2) vertices and 12 * slices * stacks indices.
Mesh Capsule(float radius, float height, int slices = 16, int stacks = 6);
// A quad in the xz plane facing +y: 4 vertices and 6 indices.
Mesh Plane(glm::vec2 size);

// A placement matrix: scale, then rotate by Euler degrees (the engine's z, x, y order), then move.
glm::mat4 Pose(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f),
               glm::vec3 scale = glm::vec3(1.0f));

struct MeshPart {
    Mesh mesh;
    glm::mat4 transform{1.0f};
    Color color = colors::white;
};
// One mesh from several parts, each moved by its transform and tinted by its colour.
Mesh Merge(const std::vector<MeshPart>& parts);

}  // namespace MeshBuilder

}  // namespace engine
