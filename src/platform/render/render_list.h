#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class BlobShadow;
class Light;

// What the renderer draws: each drawing component is listed while it is active and enabled, in
// the order it became so.
struct RenderList {
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;
    std::vector<BlobShadow*> shadows;
    std::vector<Light*> lights;

    template <class T>
    static void Enlist(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }
    template <class T>
    static void Delist(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

// The current World's list (its Renderer is created on first use).
RenderList& CurrentRenderList();

}  // namespace engine
