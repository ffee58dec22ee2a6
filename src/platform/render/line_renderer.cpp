/*
 * Keeps the points of a line and puts the renderer in the current render list while it is enabled.
 * Reads and writes of single points share one bounds check.
 */
#include "platform/render/line_renderer.h"

#include <stdexcept>
#include <string>

#include "platform/render/render_list.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Checked before the cast, which would turn -1 into an enormous size.
    if (count < 0) {
        throw std::out_of_range("line renderer on " + Name() + ": position count " +
                                std::to_string(count) + " is negative");
    }
    positions_.resize(static_cast<size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::CheckIndex(int index) const {
    // With no points every index is refused, and the message then gives the range as 0..-1.
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("line renderer on " + Name() + ": point " + std::to_string(index) +
                                " is outside 0.." + std::to_string(positionCount() - 1));
    }
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    CheckIndex(index);
    positions_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::OnEnable() {
    RenderList::Enlist(CurrentRenderList().lines, this);
}
void LineRenderer::OnDisable() {
    RenderList::Delist(CurrentRenderList().lines, this);
}

}  // namespace engine
