/*
 * Generates primitive meshes from angles and sizes, and merges them into models. Spheres and
 * capsules share a ring builder, while cylinders and cones make their own sides and share the disc
 * builder for their caps. Round shapes repeat the first column of vertices at the end, because the
 * seam needs u = 0 and u = 1 at the same position. All triangles wind counter-clockwise seen from
 * outside, which Mesh::Append relies on when it handles mirrored parts.
 */
#include "platform/render/mesh_builder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/transform.h"

namespace engine::MeshBuilder {

namespace {
using glm::vec2;
using glm::vec3;

constexpr float kTau = glm::two_pi<float>();

// The condition is phrased as what must hold, so a NaN size fails its comparison and throws as
// well.
void Require(bool ok, const std::string& what) {
    if (!ok)
        throw std::invalid_argument("mesh builder: " + what);
}

// Rings of a sphere-like surface from the top pole down. Each ring is slices + 1 vertices (the
// seam repeats so uvs wrap).
struct Ring {
    float phi;      // polar angle from +y, 0..pi
    float yOffset;  // shift along y (capsule halves)
};

// Needs at least three rings, the first and last at the poles: with a single band, both triangles
// of every quad would be skipped below. The callers' minimum stack counts ensure this.
void AddRings(Mesh& mesh, float radius, int slices, const std::vector<Ring>& rings,
              float totalHeight) {
    const auto first = static_cast<std::uint32_t>(mesh.vertexCount());
    for (size_t j = 0; j < rings.size(); ++j) {
        const Ring& ring = rings[j];
        for (int i = 0; i <= slices; ++i) {
            float theta = kTau * static_cast<float>(i) / static_cast<float>(slices);
            vec3 normal(std::sin(ring.phi) * std::cos(theta), std::cos(ring.phi),
                        std::sin(ring.phi) * std::sin(theta));
            vec3 position = normal * radius + vec3(0, ring.yOffset, 0);
            // Maps the top to 0 and the bottom to 1: for a total height of 2, y = 1 gives 0.5 -
            // 0.5 = 0 and y = -1 gives 1.
            float v = 0.5f - position.y / totalHeight;
            mesh.AddVertex(position, normal,
                           {static_cast<float>(i) / static_cast<float>(slices), v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(slices + 1);
    const size_t bands = rings.size() - 1;
    for (size_t j = 0; j < bands; ++j) {
        for (int i = 0; i < slices; ++i) {
            // Corners a and b lie on the upper ring, d and c straight below them. With 16 slices
            // the stride is 17, so slice 3 of band 1 has a = 20, b = 21, d = 37 and c = 38,
            // counted from the first vertex.
            std::uint32_t a = first + static_cast<std::uint32_t>(j) * stride + i;
            std::uint32_t b = a + 1;
            std::uint32_t d = a + stride;
            std::uint32_t c = d + 1;
            // At the poles one edge of the quad collapses to a point: keep the other triangle.
            if (j != 0)
                mesh.AddTriangle(a, b, c);
            if (j + 1 != bands)
                mesh.AddTriangle(a, c, d);
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddCap(Mesh& mesh, float radius, float y, float facing, int slices) {
    const vec3 normal(0, facing, 0);
    const std::uint32_t centre = mesh.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
    for (int i = 0; i <= slices; ++i) {
        float theta = kTau * static_cast<float>(i) / static_cast<float>(slices);
        vec2 circle(std::cos(theta), std::sin(theta));
        mesh.AddVertex({radius * circle.x, y, radius * circle.y}, normal,
                       vec2(0.5f) + 0.5f * circle);
    }
    for (int i = 0; i < slices; ++i) {
        std::uint32_t rim = centre + 1 + static_cast<std::uint32_t>(i);
        // Angles grow from +x towards +z, which is clockwise seen from above, so the upward cap
        // takes its rim vertices in reverse.
        if (facing > 0) {
            mesh.AddTriangle(centre, rim + 1, rim);
        } else {
            mesh.AddTriangle(centre, rim, rim + 1);
        }
    }
}
}  // namespace

Mesh Box(vec3 size) {
    Require(size.x > 0 && size.y > 0 && size.z > 0, "a box needs a positive size");
    struct Face {
        // This relation makes the corner order below counter-clockwise from outside; a face that
        // broke it would be turned inwards.
        vec3 normal, u, v;  // cross(u, v) == normal
    };
    static const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    const vec3 half = size * 0.5f;
    Mesh mesh;
    for (const Face& f : faces) {
        const auto base = static_cast<std::uint32_t>(mesh.vertexCount());
        const vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (vec2 c : corners) {
            // Starts from a cube reaching from -1 to 1 and scales by the half size. For size 2, 4,
            // 6 the first corner of the +x face is (1, -1, 1) * (1, 2, 3) = (1, -2, 3).
            vec3 p = (f.normal + f.u * c.x + f.v * c.y) * half;
            mesh.AddVertex(p, f.normal, (c + vec2(1)) * 0.5f);
        }
        mesh.AddTriangle(base, base + 1, base + 2);
        mesh.AddTriangle(base, base + 2, base + 3);
    }
    return mesh;
}

Mesh Sphere(float radius, int slices, int stacks) {
    Require(radius > 0, "a sphere needs a positive radius");
    Require(slices >= 3 && stacks >= 2, "a sphere needs at least 3 slices and 2 stacks");
    std::vector<Ring> rings;
    for (int j = 0; j <= stacks; ++j) {
        // Polar angles run evenly from 0 to pi, so both pole rings are included: 12 stacks give 13
        // rings.
        rings.push_back(
            {glm::pi<float>() * static_cast<float>(j) / static_cast<float>(stacks), 0.0f});
    }
    Mesh mesh;
    AddRings(mesh, radius, slices, rings, 2 * radius);
    return mesh;
}

Mesh Capsule(float radius, float height, int slices, int stacks) {
    Require(radius > 0, "a capsule needs a positive radius");
    Require(slices >= 3 && stacks >= 1, "a capsule needs at least 3 slices and 1 stack");
    // A height too small for the two hemispheres is raised rather than refused, which yields a
    // sphere.
    height = std::max(height, 2 * radius);
    // The distance each hemisphere is shifted from the middle: radius 0.5 and height 2 give 0.5,
    // putting the top pole at 0.5 + 0.5 = 1.
    const float halfStraight = height * 0.5f - radius;
    std::vector<Ring> rings;
    for (int j = 0; j <= stacks; ++j) {
        rings.push_back({glm::half_pi<float>() * static_cast<float>(j) / static_cast<float>(stacks),
                         halfStraight});
    }
    // Starts again at the equator, which the upper half has already emitted. The two equator rings
    // differ only in their shift, and the band between them is the straight side.
    for (int j = 0; j <= stacks; ++j) {
        rings.push_back(
            {glm::half_pi<float>() * (1.0f + static_cast<float>(j) / static_cast<float>(stacks)),
             -halfStraight});
    }
    Mesh mesh;
    AddRings(mesh, radius, slices, rings, height);
    return mesh;
}

Mesh Cylinder(float radius, float height, int slices) {
    Require(radius > 0 && height > 0, "a cylinder needs a positive radius and height");
    Require(slices >= 3, "a cylinder needs at least 3 slices");
    const float half = height * 0.5f;
    Mesh mesh;
    // Vertices go in as bottom and top pairs, so column i occupies 2 * i and 2 * i + 1. The
    // triangles below count on the side starting at vertex 0, so the caps must be added after it.
    for (int i = 0; i <= slices; ++i) {
        float theta = kTau * static_cast<float>(i) / static_cast<float>(slices);
        vec3 normal(std::cos(theta), 0, std::sin(theta));
        float u = static_cast<float>(i) / static_cast<float>(slices);
        mesh.AddVertex(normal * radius + vec3(0, -half, 0), normal, {u, 1});
        mesh.AddVertex(normal * radius + vec3(0, half, 0), normal, {u, 0});
    }
    for (int i = 0; i < slices; ++i) {
        auto a = static_cast<std::uint32_t>(2 * i);  // bottom i; a + 1 is top i
        std::uint32_t b = a + 2, c = a + 3, d = a + 1;
        mesh.AddTriangle(a, c, b);
        mesh.AddTriangle(a, d, c);
    }
    AddCap(mesh, radius, half, 1, slices);
    AddCap(mesh, radius, -half, -1, slices);
    return mesh;
}

Mesh Cone(float radius, float height, int slices) {
    Require(radius > 0 && height > 0, "a cone needs a positive radius and height");
    Require(slices >= 3, "a cone needs at least 3 slices");
    const float half = height * 0.5f;
    // The side leans in by the cone's slope, so its normal tips up by radius / height.
    auto sideNormal = [&](float theta) {
        // For radius 1 and height 2 at angle 0 this is (2, 1, 0) normalized, about (0.89, 0.45,
        // 0), which is perpendicular to the slope from (1, -1, 0) to (0, 1, 0).
        return glm::normalize(vec3(std::cos(theta) * height, radius, std::sin(theta) * height));
    };
    Mesh mesh;
    for (int i = 0; i <= slices; ++i) {
        float theta = kTau * static_cast<float>(i) / static_cast<float>(slices);
        // The tip has no single normal, so each segment gets its own tip vertex with the normal of
        // the segment's middle angle.
        float mid = kTau * (static_cast<float>(i) + 0.5f) / static_cast<float>(slices);
        float u = static_cast<float>(i) / static_cast<float>(slices);
        mesh.AddVertex({radius * std::cos(theta), -half, radius * std::sin(theta)},
                       sideNormal(theta), {u, 1});
        mesh.AddVertex({0, half, 0}, sideNormal(mid), {u, 0});
    }
    for (int i = 0; i < slices; ++i) {
        auto a = static_cast<std::uint32_t>(2 * i);
        // Base corner, tip, next base corner. One triangle per segment is enough, since the top
        // edge is a point.
        mesh.AddTriangle(a, a + 1, a + 2);
    }
    AddCap(mesh, radius, -half, -1, slices);
    return mesh;
}

Mesh Plane(vec2 size) {
    Require(size.x > 0 && size.y > 0, "a plane needs a positive size");
    const vec2 half = size * 0.5f;
    Mesh mesh;
    const vec3 up(0, 1, 0);
    // The size's y is the extent along z. The corners start at +z and go round counter-clockwise
    // seen from above, so v grows towards -z.
    mesh.AddVertex({-half.x, 0, half.y}, up, {0, 0});
    mesh.AddVertex({half.x, 0, half.y}, up, {1, 0});
    mesh.AddVertex({half.x, 0, -half.y}, up, {1, 1});
    mesh.AddVertex({-half.x, 0, -half.y}, up, {0, 1});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    return mesh;
}

glm::mat4 Pose(vec3 position, vec3 eulerDegrees, vec3 scale) {
    // Matrices apply from right to left. With scale 2, no rotation and position x = 5, a point at
    // x = 1 lands at 2 + 5 = 7; moving first would give 12.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(EulerToQuat(eulerDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

// Parts keep their list order in the vertex and index streams, and an empty list gives an empty
// mesh. A malformed part throws from Append.
Mesh Merge(const std::vector<MeshPart>& parts) {
    Mesh merged;
    for (const MeshPart& part : parts)
        merged.Append(part.mesh, part.transform, part.color);
    return merged;
}

}  // namespace engine::MeshBuilder
