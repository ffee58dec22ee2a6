#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The scenes of the build: a builder each, by name and by build index.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    struct Scene {
        std::string name;
        int buildIndex;
        Builder build;
    };

    void Register(std::string name, int buildIndex, Builder build);
    const Scene* Find(const std::string& name) const;
    const Scene* Find(int buildIndex) const;
    const std::vector<Scene>& all() const { return scenes_; }

private:
    std::vector<Scene> scenes_;
};

}  // namespace engine
