#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/template.h"
#include "platform/render/color.h"
#include "platform/render/frame_planner.h"
#include "platform/render/sprite.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace content {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 size() const { return max - min; }
    glm::vec3 centre() const { return (min + max) * 0.5f; }
};

// What the meshes under `root` cover in world space, in their current pose. Throws
// std::logic_error when nothing under it has a mesh.
Bounds VisibleBounds(const engine::GameObject& root);

// One picture's set-up. The camera looks at the focus from the given direction and stands as
// close as it can while the focus still fits inside `fill` of the picture's width and height.
struct Shot {
    float azimuth = 30.0f;    // degrees from the subjects' front (+z) towards +x
    float elevation = 12.0f;  // degrees above level
    float fieldOfView = 26.0f;
    float fill = 0.86f;
    // What to frame: all the subjects, cut off below this height (for head-and-shoulders).
    float cropBelow = std::numeric_limits<float>::lowest();
    engine::Color backdropTop = engine::Hex(0xdfe9f5);
    engine::Color backdropBottom = engine::Hex(0x9fb6d0);
    // A soft shadow on the floor under the focus; none when the radius is 0.
    float shadowRadius = 0.0f;
    float floorY = 0.0f;
};

// Photographs object templates with the current World's renderer, in its own GL context: the
// subjects are built in the World under a stage of their own, drawn only into an off-screen
// target, and gone again when the call returns (deactivated at once, destroyed at the end of the
// frame).
class PhotoStudio {
public:
    // Throws std::runtime_error when the World's renderer has no surface to draw with.
    PhotoStudio();
    // The off-screen target goes with the studio.
    ~PhotoStudio();
    PhotoStudio(const PhotoStudio&) = delete;
    PhotoStudio& operator=(const PhotoStudio&) = delete;

    // The subjects instantiated together at the origin and photographed at `size` pixels,
    // drawn `supersample` times larger and scaled down so edges come out smooth.
    std::shared_ptr<engine::Sprite> Photograph(const std::vector<engine::ObjectTemplate>& subjects,
                                               const Shot& shot, glm::ivec2 size, std::string name,
                                               int supersample = 3);

private:
    engine::Renderer& renderer_;
    engine::FramePlanner planner_;
};

}  // namespace content
