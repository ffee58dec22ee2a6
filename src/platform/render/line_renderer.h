#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/render/color.h"

namespace engine {

// A flat ribbon through world-space points, lying on the ground (facing up): the aim's power
// line. Starts with two points at the origin.
class LineRenderer final : public Component {
public:
    float width = 0.25f;
    Color color = colors::white;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; fewer points drop the last ones.
    void SetPositionCount(int count);
    // Indices outside 0..positionCount-1 throw std::out_of_range.
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    const std::vector<glm::vec3>& positions() const { return positions_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckIndex(int index) const;

    std::vector<glm::vec3> positions_ = {glm::vec3(0.0f), glm::vec3(0.0f)};
};

}  // namespace engine
