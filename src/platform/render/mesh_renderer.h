#pragma once

#include "platform/object/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace engine {

// Draws a shared mesh with a shared material at its object's transform. Static renderers (scenery
// that never moves) are merged with each other into a few large draws; moving one is allowed but
// costs a rebuild of the merged scenery.
class MeshRenderer final : public Component {
public:
    MeshRef mesh;
    MaterialRef material;
    bool isStatic = false;
    // A coarser cut of the same shape, drawn instead while one unit at the renderer's distance
    // covers fewer than `farBelowPixelsPerUnit` pixels of the view's height: a small model's
    // fine facets cost the rasteriser as much as a large one's and show nothing more.
    MeshRef farMesh;
    float farBelowPixelsPerUnit = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
