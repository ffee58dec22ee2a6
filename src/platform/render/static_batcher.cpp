#include "platform/render/static_batcher.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/object/transform.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

namespace {
bool Drawable(const MeshRenderer& r) {
    return r.isStatic && r.mesh && r.material;
}

// Surfaces that may share one merged mesh.
bool ShadeAlike(const Material& a, const Material& b) {
    return a.texture == b.texture && a.unlit == b.unlit && a.emissive == b.emissive;
}

// Length of the diagonal of the renderer's bounds in the world.
float WorldExtent(const MeshRenderer& r) {
    const glm::mat4& model = r.transform().localToWorldMatrix();
    glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const glm::vec3& p : r.mesh->positions) {
        glm::vec3 w(model * glm::vec4(p, 1.0f));
        low = glm::min(low, w);
        high = glm::max(high, w);
    }
    return r.mesh->positions.empty() ? 0.0f : glm::length(high - low);
}
}  // namespace

const std::vector<MeshDraw>& StaticBatcher::Batch(const std::vector<MeshRenderer*>& renderers) {
    std::vector<Entry> signature;
    std::vector<MeshRenderer*> statics;
    for (MeshRenderer* r : renderers) {
        if (!Drawable(*r))
            continue;
        statics.push_back(r);
        signature.push_back(
            {r, r->transform().worldVersion(), r->mesh.get(), r->mesh->version, r->material.get()});
    }
    if (signature != signature_) {
        signature_ = std::move(signature);
        Rebuild(std::move(statics));
    }
    return draws_;
}

void StaticBatcher::Rebuild(std::vector<MeshRenderer*> statics) {
    draws_.clear();
    // Small pieces first and the big ones (ground, walls) last: the depth test then skips most
    // of the ground hidden behind them, which saves fill on software rasterisers.
    std::vector<std::pair<float, MeshRenderer*>> bySize;
    bySize.reserve(statics.size());
    for (MeshRenderer* r : statics)
        bySize.emplace_back(WorldExtent(*r), r);
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < statics.size(); ++i)
        statics[i] = bySize[i].second;
    struct Group {
        std::shared_ptr<Material> material;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Group> groups;
    for (const MeshRenderer* r : statics) {
        const Material& material = *r->material;
        const glm::mat4& model = r->transform().localToWorldMatrix();
        if (material.transparent()) {
            draws_.push_back({r->mesh, r->material, model});
            continue;
        }
        Group* group = nullptr;
        for (Group& g : groups) {
            if (ShadeAlike(*g.material, material))
                group = &g;
        }
        if (!group) {
            auto shared = std::make_shared<Material>(material);
            shared->baseColor = colors::white;
            groups.push_back({shared, std::make_shared<Mesh>()});
            group = &groups.back();
        }
        group->mesh->Append(*r->mesh, model, material.baseColor);
    }
    for (Group& g : groups)
        draws_.push_back({g.mesh, g.material, glm::mat4(1.0f)});
}

}  // namespace engine
