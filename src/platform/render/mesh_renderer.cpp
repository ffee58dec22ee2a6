/*
 * Keeps the component in the current World's mesh list between OnEnable and OnDisable.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/render_list.h"

namespace engine {

void MeshRenderer::OnEnable() {
    RenderList::Enlist(CurrentRenderList().meshes, this);
}
void MeshRenderer::OnDisable() {
    RenderList::Delist(CurrentRenderList().meshes, this);
}

}  // namespace engine
