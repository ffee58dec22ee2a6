/*
 * Grows a mesh as parallel streams, checks that they agree, and caches a sphere around them.
 * Append and Tint move the version on themselves, while AddVertex and AddTriangle leave that to
 * the caller. BoundingSphere trusts the version alone, so an edit without a bump keeps the old
 * sphere.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

std::uint32_t Mesh::AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, Color color) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    colors.push_back(color);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& part, const glm::mat4& transform, Color tint) {
    // Checked before anything is added: the loops below index all streams by the position count,
    // and a bad part throws with this mesh unchanged.
    part.Validate();
    // The part's indices count from its own first vertex: with 4 vertices already here, its index
    // 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // Normals follow the inverse transpose so that non-uniform scale keeps them perpendicular.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform flips the winding; swap two corners to keep faces outward.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i < part.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(part.positions[i], 1.0f)));
        glm::vec3 n = normalMatrix * part.normals[i];
        float length = glm::length(n);
        // A zero normal stays zero, since dividing by its length would give NaN.
        normals.push_back(length > 0.0f ? n / length : n);
        uvs.push_back(part.uvs[i]);
        colors.push_back(part.colors[i] * tint);
    }
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        std::uint32_t a = base + part.indices[i];
        std::uint32_t b = base + part.indices[i + 1];
        std::uint32_t c = base + part.indices[i + 2];
        // A scale of (-1, 1, 1) has determinant -1, so (a, b, c) is stored as (a, c, b).
        if (mirrored)
            std::swap(b, c);
        AddTriangle(a, b, c);
    }
    ++version;
}

void Mesh::Tint(Color tint) {
    for (Color& c : colors)
        c *= tint;
    ++version;
}

glm::vec4 Mesh::BoundingSphere() const {
    // boundsVersion_ starts at 0 and version at 1, so the first call does the work.
    if (boundsVersion_ == version)
        return bounds_;
    glm::vec3 low(0.0f), high(0.0f);
    // Starting from a real vertex keeps the origin out of the box; an empty mesh gets a zero
    // sphere.
    if (!positions.empty())
        low = high = positions.front();
    for (const glm::vec3& p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The centre is the middle of the bounding box, so the sphere holds every vertex but need not
    // be the smallest: x from 10 to 14 alone gives centre 12, radius 2.
    const glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const glm::vec3& p : positions)
        radius = std::max(radius, glm::length(p - centre));
    bounds_ = glm::vec4(centre, radius);
    boundsVersion_ = version;
    return bounds_;
}

void Mesh::Validate() const {
    const size_t n = positions.size();
    if (normals.size() != n || colors.size() != n || uvs.size() != n) {
        throw std::logic_error("mesh streams differ in length: " + std::to_string(n) +
                               " positions, " + std::to_string(normals.size()) + " normals, " +
                               std::to_string(colors.size()) + " colours, " +
                               std::to_string(uvs.size()) + " uvs");
    }
    if (indices.size() % 3 != 0) {
        throw std::logic_error("mesh index count " + std::to_string(indices.size()) +
                               " is not a whole number of triangles");
    }
    for (std::uint32_t index : indices) {
        if (index >= n) {
            throw std::logic_error("mesh index " + std::to_string(index) + " points past its " +
                                   std::to_string(n) + " vertices");
        }
    }
}

}  // namespace engine
