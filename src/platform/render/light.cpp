/*
 * Adds a light to the current render list while it is enabled.
 */
#include "platform/render/light.h"

#include "platform/render/render_list.h"

namespace engine {

void Light::OnEnable() {
    RenderList::Enlist(CurrentRenderList().lights, this);
}
void Light::OnDisable() {
    RenderList::Delist(CurrentRenderList().lights, this);
}

}  // namespace engine
