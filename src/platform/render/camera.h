#pragma once

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/render/color.h"

namespace engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
};

// A perspective camera looking along its object's +z. Screen points are pixels with the origin
// at the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Hex(0x87c6e8);

    // The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    float aspect() const;
    glm::mat4 viewMatrix() const;        // world to camera space (+z forward)
    glm::mat4 projectionMatrix() const;  // camera space to clip space

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
};

}  // namespace engine
