#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/render/mesh.h"

namespace content {

// A catalogue entry's mesh, made the first time a model needs it. A race model keeps it for the
// run, since every race dresses its racers again; a shop model keeps it only while one shows
// it, since the shop's photographs need nearly all of them once and then only the one on the
// stand. Made anew the same when needed again.
class MeshWhileShown {
public:
    explicit MeshWhileShown(std::function<engine::MeshRef()> make) : make_(std::move(make)) {}

    engine::MeshRef get(bool keepForTheRun) {
        engine::MeshRef mesh = shown_.lock();
        if (!mesh) {
            mesh = make_();
            shown_ = mesh;
        }
        if (keepForTheRun)
            kept_ = mesh;
        return mesh;
    }

private:
    std::function<engine::MeshRef()> make_;
    std::weak_ptr<const engine::Mesh> shown_;
    engine::MeshRef kept_;
};

}  // namespace content
