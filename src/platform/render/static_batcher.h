#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/frame_plan.h"

namespace engine {

class MeshRenderer;

// Merges static mesh renderers into as few draws as their materials allow: surfaces that shade
// alike (same texture, lit or unlit, same emission) share one mesh with the base colours baked
// into the vertex colours, small triangles before big ones. See-through statics stay separate
// draws. The merge is rebuilt only
// when the set of statics, their meshes, materials or poses change.
class StaticBatcher {
public:
    // The merged draws for these renderers (those not marked static are ignored).
    const std::vector<MeshDraw>& Batch(const std::vector<MeshRenderer*>& renderers);

private:
    struct Entry {
        const MeshRenderer* renderer;
        std::uint64_t poseVersion;
        const Mesh* mesh;
        std::uint64_t meshVersion;
        const Material* material;
        bool operator==(const Entry&) const = default;
    };

    void Rebuild(const std::vector<MeshRenderer*>& statics);

    std::vector<Entry> signature_;
    std::vector<MeshDraw> draws_;
};

}  // namespace engine
