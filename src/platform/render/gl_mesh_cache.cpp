/*
 * Interleaves a mesh's separate vertex arrays into one GPU buffer, pairs it with an index buffer,
 * and hands out the vertex array that draws both. Get looks an entry up by mesh address and
 * uploads when the owner or the version differs. Sweep and the destructor free the GL objects, so
 * they need the context current just as Get does.
 */
#include "platform/render/gl_mesh_cache.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {
// Interleaved: position, normal, colour, uv.
struct PackedVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec2 uv;
};

// The pointer call also captures the buffer bound to GL_ARRAY_BUFFER, so the vertex array and
// vertex buffer must both be bound already.
void Attribute(GLuint index, GLint components, size_t offset) {
    // GL takes the offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const void* start = reinterpret_cast<const void*>(offset);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), start);
}
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : entries_)
        Release(entry);
}

void GlMeshCache::Release(Entry& entry) {
    glDeleteVertexArrays(1, &entry.buffers.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry.buffers = {};
    entry.vertexBuffer = entry.indexBuffer = 0;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    mesh.Validate();
    // A later upload keeps the GL names and replaces only the storage behind them.
    if (!entry.buffers.vertexArray) {
        glGenVertexArrays(1, &entry.buffers.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    std::vector<PackedVertex> packed(mesh.vertexCount());
    for (size_t i = 0; i < packed.size(); ++i) {
        packed[i] = {mesh.positions[i], mesh.normals[i], mesh.colors[i], mesh.uvs[i]};
    }
    glBindVertexArray(entry.buffers.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                 packed.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound here and unbound before another
    // index buffer is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    Attribute(0, 3, offsetof(PackedVertex, position));
    Attribute(1, 3, offsetof(PackedVertex, normal));
    Attribute(2, 4, offsetof(PackedVertex, color));
    Attribute(3, 2, offsetof(PackedVertex, uv));
    glBindVertexArray(0);
    entry.buffers.indexCount = static_cast<GLsizei>(mesh.indices.size());
    entry.version = mesh.version;
}

// The returned reference survives adding other meshes, since a rehash does not move map elements,
// but not a Sweep that drops this entry.
const GlMeshCache::Buffers& GlMeshCache::Get(const MeshRef& mesh) {
    Entry& entry = entries_[mesh.get()];
    // A new mesh may reuse a freed one's address: the weak pointer tells them apart.
    bool same = !entry.mesh.owner_before(mesh) && !mesh.owner_before(entry.mesh);
    // A fresh entry's weak pointer is empty and matches no live mesh, so the first call uploads
    // even at version 0.
    if (!same || entry.version != mesh->version) {
        entry.mesh = mesh;
        Upload(*mesh, entry);
    }
    return entry.buffers;
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
