#pragma once

#include <memory>
#include <utility>

#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"

namespace content {

// Shows a piece of the track with its mesh; the colours are the mesh's own.
inline engine::MeshRenderer& DrawPiece(engine::GameObject& object, engine::Mesh mesh,
                                       bool isStatic) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::make_shared<engine::Mesh>(std::move(mesh));
    renderer.material = engine::MakeMaterial(engine::colors::white);
    renderer.isStatic = isStatic;
    return renderer;
}

}  // namespace content
