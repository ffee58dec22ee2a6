#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/gl_api.h"

#include "platform/render/mesh.h"

namespace engine {

// GPU copies of meshes: uploaded on first draw and again when the mesh's version moves; dropped
// once the mesh itself is gone.
class GlMeshCache {
public:
    struct Buffers {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Buffers& Get(const MeshRef& mesh);
    // Frees the copies of meshes nobody holds any more.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        Buffers buffers;
    };
    static void Release(Entry& entry);
    static void Upload(const Mesh& mesh, Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
