/*
 * Turns the static renderers into a cached list of draws. Batch records an Entry for each drawable
 * static and calls Rebuild only when that list differs from the last one; otherwise the earlier
 * draws are returned as they are. Rebuild passes transparent surfaces through singly and appends
 * the opaque ones to one mesh per kind of shading. The returned reference is to a member, so its
 * contents change with the next rebuild.
 */
#include "platform/render/static_batcher.h"

#include <algorithm>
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
    // Base colour is left out because Rebuild hands it to Append for each mesh, so differently
    // coloured surfaces can still merge.
    return a.texture == b.texture && a.unlit == b.unlit && a.emissive == b.emissive;
}

// Puts a merged mesh's small triangles first and its big ones (ground, walls, floor slabs)
// last: the depth test then turns away most of what the big faces hide before it is shaded,
// which saves fill on software rasterisers. Ties keep their order.
void SmallTrianglesFirst(Mesh& mesh) {
    const std::vector<std::uint32_t>& indices = mesh.indices;
    const size_t count = indices.size() / 3;
    std::vector<std::pair<float, size_t>> bySize(count);
    for (size_t t = 0; t < count; ++t) {
        const glm::vec3& a = mesh.positions[indices[3 * t]];
        const glm::vec3& b = mesh.positions[indices[3 * t + 1]];
        const glm::vec3& c = mesh.positions[indices[3 * t + 2]];
        // The cross product's length is twice the triangle's area (legs 2 and 3 at a right angle
        // give 6), which sorts the same as the area.
        bySize[t] = {glm::length(glm::cross(b - a, c - a)), t};
    }
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::uint32_t> sorted;
    sorted.reserve(indices.size());
    for (const auto& entry : bySize) {
        const auto first = indices.begin() + static_cast<std::ptrdiff_t>(3 * entry.second);
        sorted.insert(sorted.end(), first, first + 3);
    }
    // The new order is built aside because indices refers to this very vector, which the loop
    // above still reads.
    mesh.indices = std::move(sorted);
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
    // Order counts in this comparison, so the same statics listed in another order also cause a
    // rebuild.
    if (signature != signature_) {
        signature_ = std::move(signature);
        Rebuild(statics);
    }
    return draws_;
}

void StaticBatcher::Rebuild(const std::vector<MeshRenderer*>& statics) {
    draws_.clear();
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
            // The group gets its own copy, so turning it white leaves the renderers' shared
            // material alone. White keeps the colours passed to Append from being tinted a second
            // time.
            auto shared = std::make_shared<Material>(material);
            shared->baseColor = colors::white;
            groups.push_back({shared, std::make_shared<Mesh>()});
            group = &groups.back();
        }
        group->mesh->Append(*r->mesh, model, material.baseColor);
    }
    for (Group& g : groups) {
        SmallTrianglesFirst(*g.mesh);
        // Each model matrix already went into Append, so the merged mesh is drawn with the
        // identity.
        draws_.push_back({g.mesh, g.material, glm::mat4(1.0f)});
    }
}

}  // namespace engine
