/*
 * Holds scenes in a list searched from the front, and refuses a second use of a name or index, so
 * a lookup has at most one match.
 */
#include "platform/runtime/scene_registry.h"

#include <stdexcept>

namespace engine {

void SceneRegistry::Register(std::string name, int buildIndex, Builder build) {
    if (Find(name) || Find(buildIndex)) {
        throw std::logic_error("scene registered twice: " + name);
    }
    scenes_.push_back({std::move(name), buildIndex, std::move(build)});
}

// The pointer leads into scenes_, so a later Register may invalidate it.
const SceneRegistry::Scene* SceneRegistry::Find(const std::string& name) const {
    for (const auto& s : scenes_) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

const SceneRegistry::Scene* SceneRegistry::Find(int buildIndex) const {
    for (const auto& s : scenes_) {
        if (s.buildIndex == buildIndex)
            return &s;
    }
    return nullptr;
}

}  // namespace engine
