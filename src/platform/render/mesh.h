#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/color.h"

namespace engine {

// Triangles with per-vertex position, normal, colour and texture coordinates. Outward faces wind
// counter-clockwise about their normal (cross(b - a, c - a) points along it). Meshes are shared
// between renderers as MeshRef; bump `version` after editing one so the renderer uploads it again.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    std::uint64_t version = 1;

    size_t vertexCount() const { return positions.size(); }

    // Adds one vertex to every stream; returns its index.
    std::uint32_t AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv,
                            Color color = colors::white);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends `part` moved by `transform`, its vertex colours multiplied by `tint`.
    void Append(const Mesh& part, const glm::mat4& transform, Color tint = colors::white);
    // Multiplies every vertex colour.
    void Tint(Color tint);

    // Throws std::logic_error naming the problem when the streams disagree in length or an index
    // points past the vertices.
    void Validate() const;

    // A sphere around every position (centre in xyz, radius in w), worked out again only when
    // the version has moved since it was last asked for.
    glm::vec4 BoundingSphere() const;

private:
    mutable glm::vec4 bounds_{0.0f};
    mutable std::uint64_t boundsVersion_ = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace engine
